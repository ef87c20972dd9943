// Everything between the options and the game: the configuration, the data folder, the device's services and the
// embedded server. The program and the tests both start the game through it.
#pragma once

#include "app/Options.hpp"
#include "server/GameServer.hpp"

#include <memory>

namespace app {

class Application {
public:
    /// An application that is ready to launch, or one line that says why there can be none.
    [[nodiscard]] static std::variant<std::unique_ptr<Application>, std::string> prepare(const Options& options);
    /// The embedded server's file.
    [[nodiscard]] static std::filesystem::path databaseFile(const std::filesystem::path& dataFolder);

    /// The server is null when the game plays on another.
    explicit Application(std::unique_ptr<server::GameServer> server) : mServer(std::move(server)) {}
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Saves the player and stops the server.
    ~Application();

    /// The server inside the game; null when the game plays on another.
    [[nodiscard]] const server::GameServer* server() const { return mServer.get(); }

    /// Puts the game on the runtime's stage; it starts as the runtime's frames go by.
    void launch(rt::Runtime& runtime);

private:
    std::unique_ptr<server::GameServer> mServer;
};

} // namespace app
