/*
 * Formats a line and hands it to the sink or, when none is set, to standard error if its level or
 * the verbose flag lets it through. One mutex guards the settings and stays held while a line goes
 * out, so lines from several threads do not mix.
 */
#include "runtime/core/Log.hpp"

#include "runtime/core/Immortal.hpp"

#include <cstdio>
#include <mutex>

namespace rt::log {
namespace {

struct Settings {
    std::mutex mutex;
    bool verbose = false;
    std::function<void(Level, std::string_view)> sink;
};

Settings& settings() {
    static Immortal<Settings> instance;
    return *instance;
}

} // namespace

void setVerbose(bool verbose) {
    const std::lock_guard lock(settings().mutex);
    settings().verbose = verbose;
}

bool isVerbose() {
    const std::lock_guard lock(settings().mutex);
    return settings().verbose;
}

void setSink(std::function<void(Level, std::string_view)> sink) {
    const std::lock_guard lock(settings().mutex);
    settings().sink = std::move(sink);
}

void write(Level level, fmt::string_view format, fmt::format_args arguments) {
    // Held during the sink's call too, and not recursive, so a sink must not log.
    const std::lock_guard lock(settings().mutex);
    if (settings().sink)
        settings().sink(level, fmt::vformat(format, arguments));
    else if (level == Level::Warning || settings().verbose)
        std::fprintf(stderr, "%s\n", fmt::vformat(format, arguments).c_str());
}

} // namespace rt::log
