// Memory after 5 quick games and after 50: apart from two caches that fill up to their bounds, nothing should grow. The
// request queue keeps the latest replies, up to a megabyte; the server's database cache follows the file up to its own
// bound. The game talks to its server directly, so no note that the test driver keeps of a request is counted.
#include "Jobs.hpp"
#include "engine/Network/RequestQueue.hpp"
#include "support/game/Fixtures.hpp"
#include "support/game/HouseMatch.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <malloc.h>
#include <sqlite3.h>

namespace bench {

namespace {

constexpr int FEW_GAMES = 5;
constexpr int MANY_GAMES = 50;
constexpr int ROUNDS = 3;
constexpr double BYTES_PER_MB = 1024.0 * 1024.0;

void playAQuickGame(support::GameDriver& game) {
    support::enterMatch(game, "quickGame");
    for (int round = 0; round < ROUNDS; ++round) {
        support::onToThePicks(game);
        support::playTurn(game, support::HOPELESS);
    }
    support::onToThePicks(game, true);
    support::backToTheList(game);
}

/// What the program has allocated and not freed, which unlike the resident size does not wait for the allocator to
/// hand pages back.
double heapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / BYTES_PER_MB;
}

double cacheMegabytes() {
    return static_cast<double>(engine::RequestQueue::getInstance().cachedBytes()) / BYTES_PER_MB;
}

} // namespace

Figures quickGameMemory() {
    support::GameDriver game({.width = 1366, .height = 768, .direct = true});
    game.enterAsGuest("Alice");
    Figures figures;
    for (int played = 1; played <= MANY_GAMES; ++played) {
        playAQuickGame(game);
        if (!game.canTap("action=help"))
            return {};
        if (played == FEW_GAMES) {
            figures["after_5_MB"] = memoryMegabytes("VmRSS");
            figures["heap_after_5_MB"] = heapMegabytes();
            figures["database_after_5_MB"] = static_cast<double>(sqlite3_memory_used()) / BYTES_PER_MB;
            figures["cache_after_5_MB"] = cacheMegabytes();
        }
    }
    figures["after_50_MB"] = memoryMegabytes("VmRSS");
    figures["heap_after_50_MB"] = heapMegabytes();
    figures["database_after_50_MB"] = static_cast<double>(sqlite3_memory_used()) / BYTES_PER_MB;
    figures["cache_after_50_MB"] = cacheMegabytes();
    const auto growth = [&](const std::string& what) {
        return figures[what + "_after_50_MB"] - figures[what + "_after_5_MB"];
    };
    figures["growth_beyond_cache_MB"] = growth("heap") - growth("cache") - growth("database");
    return figures;
}

} // namespace bench
