/*
 * Steps around the player's account, taken either straight at the server or through the game's own
 * screens. The server steps all go through askServer and leave the screen as it is, so a test that
 * wants to see their effect there calls refreshList afterwards.
 */
#include "support/game/AccountSteps.hpp"

#include "runtime/core/Text.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace support {

zarn::Reply askServer(GameDriver& game, const std::string& command, const ServerWire::Query& keys) {
    // Counts over the whole process, so that no two of these calls carry the same callid.
    static int calls = 0;
    std::string url = fmt::format("{}/games/zarn/server.php?version=1&userid={}&callid={}&appid=test&cmd={}",
                                  game.wire().serverUrl(), rt::percentEncode(game.userID()), ++calls, command);
    for (const auto& [key, value] : keys)
        url += fmt::format("&{}={}", key, rt::percentEncode(value));
    const std::string body = fetch(url).body;
    // A refusal fails the test without ending it, and the caller still gets the reply.
    EXPECT_TRUE(zarn::Reply(body).ok()) << command << ": " << body;
    return zarn::Reply(body);
}

int coinsAtServer(GameDriver& game) {
    return askServer(game, "challengeData").userData().coins();
}

void winBehindTheScenes(GameDriver& game, int wins) {
    for (int win = 0; win < wins; ++win) {
        askServer(game, "quickgame");
        askServer(game, "completequickgame", {{"win", "2"}});
    }
}

void refreshList(GameDriver& game) {
    game.tap("action=profile");
    game.tap("action=back");
}

void openShop(GameDriver& game) {
    game.waitUntil([&] { return game.canTap("xp/store"); }, "the store's prices");
    game.tap("xp/store");
}

void expectUsableList(GameDriver& game) {
    game.waitFor("challengeInfo/list", 5);
    // The picture may still exist after its use; it counts as left over only while it has a
    // parent.
    const auto& shield = game.controller().mShield.picture();
    EXPECT_FALSE(shield && shield->parent());
    EXPECT_FALSE(game.shows("action=guest") || game.shows("connecting"));
    for (const char* button : {"challenge/action=play", "action=profile", "action=settings", "action=help"})
        EXPECT_TRUE(game.canTap(button)) << button;
}

} // namespace support
