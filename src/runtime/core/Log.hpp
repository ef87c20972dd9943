// The log: plain lines on standard error. Warnings always show; debug lines only with --verbose. Any thread may write.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace rt::log {

enum class Level { Debug, Warning };

void setVerbose(bool verbose);
[[nodiscard]] bool isVerbose();
/// Sends every line, debug lines included, to the sink instead of standard error. An empty sink undoes it.
void setSink(std::function<void(Level, std::string_view)> sink);

void write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Arguments>
void debug(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    write(Level::Debug, format, fmt::make_format_args(arguments...));
}

template <class... Arguments>
void warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    write(Level::Warning, format, fmt::make_format_args(arguments...));
}

} // namespace rt::log
