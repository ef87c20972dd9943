// Memory over many quick games: apart from two caches that fill up to their bounds, nothing should grow. The request
// queue keeps the latest replies, up to a megabyte, which it reaches after about 100 games; the server's database cache
// follows the file up to its own bound, 2 MB, which it reaches after about 360. So the heap is read after 5 and 50
// games, while both caches fill, and after 450 and 650, when both are full and the whole heap must stay as it is. The
// game talks to its server directly, so no note that the test driver keeps of a request is counted.
#include "Jobs.hpp"
#include "engine/Network/RequestQueue.hpp"
#include "support/game/Fixtures.hpp"
#include "support/game/HouseMatch.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <fmt/core.h>
#include <malloc.h>
#include <sqlite3.h>

#include <array>

namespace bench {

namespace {

/// After how many games the heap is read.
constexpr std::array CHECKPOINTS{5, 50, 450, 650};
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
/// hand pages back. Chunks that a thread has freed into its own cache of the allocator still count.
double heapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / BYTES_PER_MB;
}

double cacheMegabytes() {
    return static_cast<double>(engine::RequestQueue::getInstance().cachedBytes()) / BYTES_PER_MB;
}

double databaseMegabytes() {
    return static_cast<double>(sqlite3_memory_used()) / BYTES_PER_MB;
}

} // namespace

Figures quickGameMemory() {
    support::GameDriver game({.width = 1366, .height = 768, .direct = true});
    game.enterAsGuest("Alice");
    Figures figures;
    int played = 0;
    for (const int checkpoint : CHECKPOINTS) {
        for (; played < checkpoint; ++played) {
            playAQuickGame(game);
            if (!game.canTap("action=help"))
                return {};
        }
        figures[fmt::format("after_{}_MB", played)] = memoryMegabytes("VmRSS");
        figures[fmt::format("heap_after_{}_MB", played)] = heapMegabytes();
        figures[fmt::format("database_after_{}_MB", played)] = databaseMegabytes();
        figures[fmt::format("cache_after_{}_MB", played)] = cacheMegabytes();
    }
    const auto growth = [&](const std::string& what, int from, int to) {
        return figures[fmt::format("{}_after_{}_MB", what, to)] - figures[fmt::format("{}_after_{}_MB", what, from)];
    };
    // While the caches fill, what the heap gains beyond what they count: the allocator's headers and rounding of
    // their entries, which they do not count, the chunks that threads keep freed for their next allocation, and
    // whatever else grows.
    figures["growth_beyond_caches_5_to_50_MB"] =
        growth("heap", 5, 50) - growth("cache", 5, 50) - growth("database", 5, 50);
    // Once both are full, the whole heap, nothing taken off.
    figures["heap_growth_450_to_650_MB"] = growth("heap", 450, 650);
    figures["cache_growth_450_to_650_MB"] = growth("cache", 450, 650);
    figures["database_growth_450_to_650_MB"] = growth("database", 450, 650);
    return figures;
}

} // namespace bench
