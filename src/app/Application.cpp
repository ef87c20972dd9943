/*
 * Turns the options into a game that is ready to launch. prepare() checks the data, settles the
 * deployment, starts an embedded server when no host is given, and only then installs the services
 * and publishes the deployment; the first failure ends it with a message. launch() comes after
 * that and puts the game on the stage.
 */
#include "app/Application.hpp"

#include "app/Config.hpp"
#include "mobile/platform.hpp"
#include "penvarro/Penvarro.hpp"
#include "runtime/core/Package.hpp"
#include "services/Device.hpp"
#include "zarnchallenge/EmbeddedArt.hpp"

#include <fmt/core.h>

namespace app {

std::variant<std::unique_ptr<Application>, std::string> Application::prepare(const Options& options) {
    std::error_code failure;
    for (const char* name : {"art", "fonts", "xml", "game"}) {
        if (const auto folder = rt::dataFolder() / name; !std::filesystem::is_directory(folder, failure))
            return fmt::format("the game's data folder {} is missing; ./play builds it", folder.string());
    }

    penvarro::Deployment deployment;
    if (!options.config.empty()) {
        auto config = readConfig(options.config);
        if (const auto* error = std::get_if<std::string>(&config))
            return *error;
        deployment = std::get<penvarro::Deployment>(std::move(config));
    }

    // An existing folder is no failure, so the error code is checked and not the returned bool.
    std::filesystem::create_directories(options.data, failure);
    if (failure)
        return fmt::format("cannot make the folder {}: {}", options.data.string(), failure.message());

    std::unique_ptr<server::GameServer> server;
    // The option wins over the configuration, and the embedded server starts only when both leave
    // the host empty.
    if (!options.server.empty())
        deployment.serverHost = options.server;
    if (deployment.serverHost.empty()) {
        std::string error;
        server = server::GameServer::start({.database = databaseFile(options.data)}, error);
        if (!server)
            return error;
        deployment.serverHost = server->url();
    }
    // Has to follow the choice of server, whose address it takes over.
    if (deployment.webHost.empty())
        deployment.webHost = deployment.serverHost;

    if (!deployment.deviceIDSalt.empty())
        mobile::platform::salt = deployment.deviceIDSalt;
    services::install(options.device, options.data, options.profile);
    penvarro::Deployment::current() = std::move(deployment);
    return std::make_unique<Application>(std::move(server));
}

std::filesystem::path Application::databaseFile(const std::filesystem::path& dataFolder) {
    return dataFolder / "penvarro.db";
}

Application::~Application() {
    // Runs before mServer is destroyed, so an embedded server is still up while the services shut
    // down.
    services::shutDown();
}

void Application::launch(rt::Runtime& runtime) {
    runtime.setIcon(zarn::embeddedBitmap("icon_large"));
    runtime.stage().makeChild<penvarro::Penvarro>(runtime.stage());
}

} // namespace app
