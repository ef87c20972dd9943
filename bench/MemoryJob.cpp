// Memory after 5 quick games and after 50: apart from the replies that the request queue keeps for the whole run,
// nothing should grow.
#include "Jobs.hpp"
#include "engine/Network/RequestQueue.hpp"
#include "support/game/Fixtures.hpp"
#include "support/game/HouseMatch.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

namespace bench {

namespace {

constexpr int FEW_GAMES = 5;
constexpr int MANY_GAMES = 50;
constexpr int ROUNDS = 3;
constexpr int PATIENCE = 40;
constexpr double BYTES_PER_MB = 1024.0 * 1024.0;

void playAQuickGame(support::GameDriver& game) {
    support::enterMatch(game, "quickGame");
    for (int round = 0; round < ROUNDS; ++round) {
        support::onToThePicks(game);
        support::playTurn(game, support::HOPELESS);
    }
    support::onToThePicks(game, true);
    for (int attempt = 0; attempt < PATIENCE && !game.canTap("action=help"); ++attempt) {
        support::cope(game);
        if (game.canTap("action=endGame"))
            game.tap("action=endGame");
        else if (game.canTap("action=back"))
            game.tap("action=back");
        else
            game.wait(1);
    }
}

double cacheMegabytes() {
    return static_cast<double>(engine::RequestQueue::getInstance().cachedBytes()) / BYTES_PER_MB;
}

} // namespace

Figures quickGameMemory() {
    support::GameDriver game({.width = 1366, .height = 768});
    game.enterAsGuest("Alice");
    Figures figures;
    for (int played = 1; played <= MANY_GAMES; ++played) {
        playAQuickGame(game);
        if (!game.canTap("action=help"))
            return {};
        if (played == FEW_GAMES) {
            figures["after_5_MB"] = memoryMegabytes("VmRSS");
            figures["cache_after_5_MB"] = cacheMegabytes();
        }
    }
    figures["after_50_MB"] = memoryMegabytes("VmRSS");
    figures["cache_after_50_MB"] = cacheMegabytes();
    figures["growth_beyond_cache_MB"] =
        figures["after_50_MB"] - figures["after_5_MB"] - (figures["cache_after_50_MB"] - figures["cache_after_5_MB"]);
    return figures;
}

} // namespace bench
