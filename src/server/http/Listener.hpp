// Opens the listening socket by hand: libmicrohttpd would do it, but cannot say why it failed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server {

struct Listener {
    int socket = -1; ///< the caller's to close
    std::uint16_t port = 0;
};

[[nodiscard]] std::optional<Listener> listenOn(const std::string& host, std::uint16_t port, std::string& error);

/// "HOST:PORT", with brackets round an IPv6 address.
[[nodiscard]] std::string authority(const std::string& host, std::uint16_t port);

} // namespace server
