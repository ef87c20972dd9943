/*
 * Builds the server step by step: the web folder, the service that needs its daily paths, the
 * listening socket, and the HttpServer that takes them over.
 */
#include "server/GameServer.hpp"

#include "server/http/HttpServer.hpp"

namespace server {

std::unique_ptr<GameServer> GameServer::start(const Settings& settings, std::string& error) {
    WebFolder files(folderOf(settings) / "www");
    auto service = Service::open(settings, files.dailyPaths(), error);
    // Without a service no socket is opened, and `error` keeps the earlier reason.
    const auto listener = service ? listenOn(settings.host, settings.port, error) : std::nullopt;
    if (!listener)
        return nullptr;
    auto server = std::make_unique<HttpServer>(std::move(files), std::move(service), settings.host, *listener);
    if (!server->isRunning()) {
        error = "cannot start the HTTP service";
        return nullptr;
    }
    return server;
}

std::string GameServer::endpoint() const {
    return url() + std::string(SCRIPT_PATH);
}

} // namespace server
