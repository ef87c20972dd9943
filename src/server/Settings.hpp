// What a game server is started with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace server {

struct Settings {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0; ///< 0 picks a free one

    /// The SQLite file, made when missing in a folder that exists. Processes may share one.
    /// ":memory:" gives a database that goes with the server.
    std::filesystem::path database = ":memory:";

    /// Of the file in memory, in KiB: enough for one player's matches, as in the server inside the game.
    static constexpr int PLAYER_CACHE_KILOBYTES = 2048;
    /// Room for the indexes of some 100,000 players, for a server of its own.
    static constexpr int CROWD_CACHE_KILOBYTES = 24'000;
    /// The most of the file that SQLite keeps in memory, in KiB.
    int cacheKilobytes = PLAYER_CACHE_KILOBYTES;

    /// Holds catalogue.json and www/. Empty means "server" in the packaged data folder.
    std::filesystem::path folder;

    /// Makes the house players' picks and the choice of opponents repeatable.
    std::optional<std::uint64_t> seed;

    /// Unix time in seconds, called on the server's thread. Empty means the system clock.
    std::function<std::int64_t()> now;
};

} // namespace server
