// A server on a database file of its own, with a clock that the test moves, and two players logged in.
#pragma once

#include "server/GameServer.hpp"
#include "support/runtime/TempFolder.hpp"
#include "support/server/Client.hpp"

#include <gmock/gmock.h>

#include <atomic>

namespace server {

using rt::Json;
using support::Client;

// As in the catalogue.
inline constexpr int START_COINS = 250;
inline constexpr int WIN_COINS = 100;
inline constexpr int DRAW_COINS = 50;
inline constexpr int LOSS_COINS = 25;

class ServerTest : public testing::Test {
protected:
    ServerTest() {
        ann.login();
        bob.login();
    }

    std::unique_ptr<GameServer> startServer() {
        std::string error;
        auto started = GameServer::start(settings, error);
        if (!started)
            throw std::runtime_error(error);
        return started;
    }

    void restart() {
        server.reset();
        server = startServer();
        ann.setEndpoint(server->endpoint());
        bob.setEndpoint(server->endpoint());
    }

    Client client(const std::string& id) { return {server->endpoint(), id}; }

    /// Plays every round, with each player scoring the same number of goals in each, and sends no completion.
    static std::string playMatch(Client& first, int goals1, Client& second, int goals2, int rounds = 3) {
        std::string id = first.challenge(second.id(), rounds);
        for (int round = 0; round < rounds; ++round) {
            EXPECT_EQ(first.play(id, goals1)["status"], true);
            EXPECT_EQ(second.play(id, goals2)["status"], true);
        }
        return id;
    }

    support::TempFolder folder;
    std::atomic<std::int64_t> now = 1'800'000'000;
    Settings settings{.database = folder / "server.db", .seed = 7, .now = [this] { return now.load(); }};
    std::unique_ptr<GameServer> server = startServer();
    Client ann = client("ann");
    Client bob = client("bob");
};

} // namespace server
