// The command line.
#pragma once

#include "runtime/window/Runtime.hpp"
#include "services/DeviceIdentity.hpp"

#include <filesystem>
#include <span>
#include <string>
#include <variant>

namespace app {

struct Options {
    rt::WindowOptions window;
    bool verbose = false;
    /// Scheme, host and port. Empty leaves it to the configuration, and failing that to the embedded server.
    std::string server;
    std::filesystem::path data;
    std::string profile = "default";
    std::filesystem::path config;
    services::DeviceKind device = services::DeviceKind::Desktop;
};

/// The command line asked for a text and nothing more, or was wrong; the text then is one line that says how.
struct Farewell {
    std::string text;
    bool isError = false;
};

/// The arguments do not include the program's name.
[[nodiscard]] std::variant<Options, Farewell> parseOptions(std::span<const std::string> arguments);

/// "http://HOST[:PORT]" or "https://...", less a final "/". Nothing for any other text.
[[nodiscard]] std::optional<std::string> parseHost(std::string_view text);

} // namespace app
