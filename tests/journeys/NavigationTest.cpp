// Moving between screens: what the player has left is gone, and what they come back to works.
#include "support/game/Fixtures.hpp"
#include "support/game/RemotePlayer.hpp"
#include "zarnchallenge/Data/Reply.hpp"
#include "zarnchallenge/Friends.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace support {
namespace {

using zarn::ZarnChallenge;

constexpr const char* FAILURE = R"({"status":false})";

class Navigation : public testing::Test {
protected:
    // On a phone the shop is open.
    Navigation() : game({.device = "android"}) {
        game.enterAsGuest("Alice");
        game.wait(2);
    }

    /// Starts the match that is being opened, and hands it back as the game does.
    void playAndLeave(bool completed = false) {
        game.waitFor("playButton");
        game.tap("playButton");
        // The match is handed back directly, without picks, so at the server it stays the same
        // player's turn.
        game.controller().endGame(completed);
        game.settle();
    }

    void expectOnlyTheList() {
        // These belong to the picker, the challenge screen, the error, the profile, the shop and
        // the shield; one still showing means that a screen was left without being cleared.
        for (const char* gone : {"random", "scores", "action=error", "nameinput", "shop", "shield", "action=back"})
            EXPECT_FALSE(game.shows(gone)) << gone;
        for (const char* usable : {"challenge", "action=profile", "action=help"})
            EXPECT_TRUE(game.canTap(usable)) << usable;
    }

    /// User data with more experience arrive, as they may with any reply.
    void levelUp() {
        // Copying the present data changes the experience alone, so the level-up is the one
        // difference the game sees.
        rt::Json user = game.controller().userData().json();
        user["xp"] = 60;
        game.controller().setUserData(zarn::Reply(rt::json::dump({{"status", true}, {"userdata", user}})));
        game.wait(1);
        EXPECT_TRUE(game.shows("text=Congratulations!"));
    }

    void closeLevelUp() {
        game.tap("welcome/action=exit");
        EXPECT_FALSE(game.shows("text=Congratulations!"));
    }

    GameDriver game;
};

TEST_F(Navigation, NothingShowsThroughAnOverlayOrStaysBehindAfterIt) {
    const std::map<std::string, std::string> waysInAndOut{{"action=profile", "action=back"},
                                                          {"action=settings", "action=back"},
                                                          {"action=store", "action=back"},
                                                          {"action=help", "action=exit"}};
    for (const auto& [in, out] : waysInAndOut) {
        SCOPED_TRACE(in);
        // The picker is opened first, so that the overlay has something beneath it that could show
        // through or come back.
        openPicker(game);
        game.tap(in);
        EXPECT_FALSE(game.shows("random") || game.shows("challenge"));
        game.tap(out);
        expectOnlyTheList();
    }
    EXPECT_EQ(game.wire().sent("update").size(), 1) << "only the settings screen sends the user data";

    // The same once more from the challenge screen, whose scores must be gone behind the profile
    // and after it.
    game.tap("quickGame");
    playAndLeave(true);
    game.tap("action=profile");
    EXPECT_FALSE(game.shows("scores"));
    game.tap("action=back");
    expectOnlyTheList();

    // Both screens work as before.
    openPicker(game);
    game.tap("random");
    playAndLeave();
    EXPECT_TRUE(game.shows("text=Game Sent!"));
}

TEST_F(Navigation, AQuickGameThatCouldNotBeFetchedLeavesNoTrace) {
    game.wire().answer("quickgame", FAILURE);
    game.tap("quickGame");
    game.tap("action=error");

    expectOnlyTheList();
    EXPECT_FALSE(game.controller().mIsQuickGame);
}

TEST_F(Navigation, ARandomOpponentsOldChallengeCountsOnlyWhileItAwaitsTheUser) {
    RemotePlayer bob(game.wire().serverUrl(), "Bob");
    RemotePlayer alice(game.wire().serverUrl(), "Alice", game.userID());
    // The draw is fixed on Bob, so the test depends on the state of his challenge and not on
    // chance.
    game.wire().answer("randomGame",
                       rt::Json{{"status", true}, {"friend", {{"id", bob.id()}, {"name", "Bob"}}}}.dump());
    const auto drawBob = [&] {
        // The sequence has to start from the challenge screen, since its first step is to go back.
        game.tap("action=back");
        openPicker(game);
        game.tap("random");
        playAndLeave();
        return game.controller().gameChallengeData().id();
    };

    const std::string first = bob.challenge(game.userID());
    bob.playTurn(first);
    pullToRefresh(game);
    game.scrollTo("active");
    game.tap("active");
    playAndLeave();
    // The game has sent no picks so far, so the old challenge still waits for the user and is
    // taken up again.
    EXPECT_EQ(drawBob(), first);

    // After Alice's turn the first challenge waits for Bob, so drawing him has to open a new one.
    alice.playTurn(first);
    EXPECT_NE(drawBob(), first);
}

TEST_F(Navigation, NextPlayerSkipsTheChallengeJustPlayedAndEndsAtTheList) {
    for (const char* name : {"Bob", "Cleo"}) {
        RemotePlayer player(game.wire().serverUrl(), name);
        // Once the challenger has played, the challenge waits for the user and is listed as
        // active.
        player.playTurn(player.challenge(game.userID()));
    }
    pullToRefresh(game);
    game.scrollTo("active/text=Bob");
    game.tap("active/text=Bob");
    playAndLeave();
    EXPECT_TRUE(game.shows("text=Game Updated!"));

    // Bob's is still listed as the user's turn, since no picks were sent.
    game.tap("action=playnext");
    EXPECT_EQ(game.text("panel1/name"), "Cleo");

    // With no active challenge left in the reply, there is no next player and the button leads to
    // the list.
    game.wire().answer("challengeData", R"({"status":true,"challenges":{"active":[]}})");
    playAndLeave();
    game.tap("action=playnext");
    expectOnlyTheList();
}

TEST_F(Navigation, ALevelUpOverTheListGivesTheListBack) {
    levelUp();
    EXPECT_FALSE(game.canTap("action=profile"));
    closeLevelUp();
    expectOnlyTheList();
    EXPECT_EQ(game.controller().mMenuState, ZarnChallenge::STATE_MENU);
}

TEST_F(Navigation, ALevelUpOverTheChallengeScreenGivesItBackAsItWas) {
    game.tap("quickGame");
    playAndLeave(true);
    // The whole set of texts is compared, so a panel that comes back with other names or scores is
    // noticed too.
    const auto before = game.texts();
    levelUp();
    EXPECT_FALSE(game.canTap("action=rematch"));
    closeLevelUp();

    EXPECT_EQ(game.texts(), before);
    EXPECT_TRUE(game.canTap("action=rematch"));
    game.tap("action=back");
    expectOnlyTheList();
}

TEST_F(Navigation, ALevelUpDuringAMatchGivesTheMatchAndItsStripBack) {
    game.tap("quickGame");
    game.waitFor("playButton");
    game.tap("playButton");
    game.wait(1);
    // Noted before the level-up, so that the strip can be compared exactly; it has to return to
    // the same place and size.
    const rt::Rect strip = game.find("xpbar")->globalBounds();

    game.controller().showLevelledUp();
    game.wait(1);
    closeLevelUp();

    // A shield left up would block the match, and the list must not appear since the match is
    // still running.
    EXPECT_FALSE(game.controller().mShield.picture()->isShowing() || game.shows("quickGame"));
    ASSERT_TRUE(game.shows("xpbar"));
    EXPECT_EQ(game.find("xpbar")->globalBounds(), strip);
    EXPECT_EQ(game.controller().mMenuState, ZarnChallenge::STATE_GAME);
}

TEST_F(Navigation, ALevelUpOverTheShopLeavesItsShieldUp) {
    game.tap("action=store");
    levelUp();
    closeLevelUp();

    // The shop lies above the shield and the list below it, so buying works while help stays out
    // of reach until the shop is closed.
    EXPECT_TRUE(game.canTap("action=buy"));
    EXPECT_FALSE(game.canTap("action=help"));
    game.tap("action=back");
    expectOnlyTheList();
}

} // namespace
} // namespace support
