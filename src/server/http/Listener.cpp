/*
 * Turns a host and port into a listening socket by way of getaddrinfo, socket, bind and listen. A
 * step that fails puts one message naming the address into error and leaves no socket open. On
 * success the socket passes to the caller together with the port it is really bound to.
 */
#include "server/http/Listener.hpp"

#include <fmt/core.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

namespace server {

namespace {

std::uint16_t boundPort(int socket) {
    // The port lies at the same place in both families' addresses.
    sockaddr_in6 address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin6_port);
}

} // namespace

std::string authority(const std::string& host, std::uint16_t port) {
    const bool isIpv6 = host.find(':') != std::string::npos;
    return isIpv6 ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
}

std::optional<Listener> listenOn(const std::string& host, std::uint16_t port, std::string& error) {
    const auto fail = [&](const std::string& reason) {
        error = fmt::format("cannot listen on {}: {}", authority(host, port), reason);
        return std::nullopt;
    };

    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int code = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found))
        return fail(gai_strerror(code));
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

    const int socket = ::socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // So that a restarted server gets its port back while old connections are still winding down.
    const int reuse = 1;
    if (socket < 0 || setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
        bind(socket, address->ai_addr, address->ai_addrlen) != 0 || listen(socket, SOMAXCONN) != 0) {
        // Read before close, which may change errno.
        const std::string reason = std::generic_category().message(errno);
        if (socket >= 0)
            close(socket);
        return fail(reason);
    }
    // The port is asked of the socket because port 0 lets the kernel pick one.
    return Listener{socket, boundPort(socket)};
}

} // namespace server
