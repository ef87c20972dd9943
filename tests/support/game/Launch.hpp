// How a test starts the game: the choices that a player makes on the command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace support {

class ServerWire;

struct Launch {
    std::string profile = "default";
    std::string device = "desktop"; ///< or "ios", "android"
    int width = 1024;
    int height = 768;
    /// The database and the player records. Empty means a new folder that goes with the driver.
    std::filesystem::path data;
    /// For the game's and the server's random numbers. The profile's name is mixed in.
    std::uint32_t seed = 1;
    /// Runs when the services and the server are up and the game has not begun: the time to script them.
    std::function<void(ServerWire&)> prepare;
    /// False hands the game over at its first frame.
    bool waitForLogin = true;
    /// The game talks to the server itself, not through the wire, which then neither notes nor sees its requests:
    /// for measuring the game and its server alone.
    bool direct = false;
    /// The game starts the server inside itself, from its data folder, as it does for a player, rather than the driver
    /// starting one for it. The game then talks to it directly, as with `direct`, and the server's random numbers are
    /// not the seed's.
    bool ownServer = false;
};

} // namespace support
