// The game server, listening on a thread of its own for as long as this object lives.
//
//     std::string error;
//     auto server = server::GameServer::start(settings, error);
//     if (server) useEndpoint(server->endpoint());
//
// It shares nothing with the game, so it can run inside the game's process.
#pragma once

#include "server/Settings.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace server {

class GameServer {
public:
    /// A server that is ready for requests, or null with a one-line reason in `error`.
    [[nodiscard]] static std::unique_ptr<GameServer> start(const Settings& settings, std::string& error);

    /// Finishes the request in hand and closes every connection.
    virtual ~GameServer() = default;

    [[nodiscard]] virtual std::uint16_t port() const = 0;

    /// "http://HOST:PORT": the web host, with the default pictures under /games/zarn/.
    [[nodiscard]] virtual std::string url() const = 0;

    /// Where commands go: url() and "/games/zarn/server.php".
    [[nodiscard]] std::string endpoint() const;
};

} // namespace server
