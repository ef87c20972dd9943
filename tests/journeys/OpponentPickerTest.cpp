/*
 * Drives the screen on which a player looks for an opponent, through its cards, its search field
 * and its buttons. In most tests the server's proposals are fixed at launch, so the cards can be
 * compared by name. A test signs in as a guest, opens the picker, types or taps, and then reads
 * the listed cards, the texts or the challenges that reached the server. The last test works with
 * Facebook friends instead, where a scripted service decides whether an invitation goes through.
 */
#include "services/simulated/Script.hpp"
#include "support/game/Fixtures.hpp"
#include "zarnchallenge/Friends.hpp"

#include <gmock/gmock.h>

#include <set>

namespace support {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The server proposes exactly these players.
Launch withStrangers() {
    // Bob is the beginning of Bobbie, and Émile starts with a letter beyond ASCII that has two
    // cases; the searches below rely on both.
    return {.prepare = [](ServerWire& wire) {
        wire.answer("randomfriends", R"({"status":true,"randomfriends":[{"id":"remote-Bob","name":"Bob"},
            {"id":"remote-Émile","name":"Émile"},{"id":"remote-Bobbie","name":"Bobbie"}]})");
    }};
}

std::multiset<std::string> invitesListed(GameDriver& game) {
    // A multiset keeps doubles, so the last test can find them, and sorts the cards, so their
    // order on the screen does not matter.
    std::multiset<std::string> invites;
    for (const std::string& card : listedCards(game))
        if (card.starts_with("showInvite"))
            invites.insert(card);
    return invites;
}

TEST(OpponentPicker, SearchesInAnyCaseAndReachesPlay) {
    GameDriver game(withStrangers());
    const RemotePlayer emile(game.wire().serverUrl(), "Émile");
    game.enterAsGuest("Alice");
    // Bobbie already has a match with Alice and is therefore missing from the cards, even when BOB
    // is searched.
    arrangeMatch(game, "Bobbie", Challenger::User, 1);
    pullToRefresh(game);

    openPicker(game);
    EXPECT_THAT(listedCards(game),
                ElementsAre("showRandom", "showFacebookSmall", "showPlayGame:Bob", "showPlayGame:Émile"));
    game.type("input", "BOB");
    EXPECT_THAT(listedCards(game), ElementsAre("showRandom", "showFacebookSmall", "showPlayGame:Bob"));
    game.type("input", "nobody");
    EXPECT_THAT(listedCards(game), ElementsAre("showRandom", "showFacebookSmall"));
    EXPECT_TRUE(game.shows("nobody"));
    game.type("input", "émi", false);
    game.tap("action=search");

    openChallenge(game, "playgame");
    EXPECT_EQ(game.wire().sent("challenge").at(0).at("friendID"), emile.id());
    EXPECT_EQ(game.text("panel1/name"), "Alice");
    EXPECT_EQ(game.text("panel2/name"), "Émile");
    EXPECT_TRUE(game.canTap("text=PLAY!"));
    EXPECT_FALSE(game.shows("input"));
}

TEST(OpponentPicker, ATapAfterTypingNeverChallengesSomebodyElse) {
    GameDriver game(withStrangers());
    game.enterAsGuest("Alice");
    openPicker(game);

    // Leaving the field searches, and Émile moves to where Bob was.
    game.type("input", "Émile", false);
    // The place is worked out from Bob's card before the tap. No challenge at all is accepted as
    // well as one to Bob, so the loop may have nothing to check.
    game.tapAt(game.find("playgame/text=Bob")->globalBounds().centre());
    for (const auto& challenge : game.wire().sent("challenge"))
        EXPECT_EQ(challenge.at("friendName"), "Bob");
}

TEST(OpponentPicker, StartsAfreshAndLeavesNothingBehind) {
    GameDriver game(withStrangers());
    game.enterAsGuest("Alice");
    openPicker(game);
    game.type("input", "bobbie");
    game.tap("action=profile");
    EXPECT_FALSE(game.shows("random"));
    game.tap("action=back");
    EXPECT_FALSE(game.shows("random"));

    openPicker(game);
    EXPECT_EQ(game.text("input"), "");
    EXPECT_THAT(listedCards(game), Contains("showPlayGame:Émile"));
    EXPECT_TRUE(game.canTap("random"));
}

TEST(OpponentPicker, SaysWhenAPlayerLastPlayed) {
    GameDriver game(withStrangers());
    game.enterAsGuest("Alice");
    openPicker(game);
    // A time in the future counts as now. At 170 seconds the player is still playing, at 180 no
    // longer; 3700 is an hour and 100 seconds, so 1h 1m; 90000 passes 86400 and gives 1 day,
    // 200000 passes 172800 and gives 2.
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
             {-500, "Émile is currently playing!"},
             {170, "Émile is currently playing!"},
             {180, "Émile last played 3m  ago."},
             {3700, "Émile last played 1h 1m  ago."},
             {90000, "Émile last played 1 day ago."},
             {200000, "Émile last played 2 days ago."},
         }) {
        zarn::Friends::getInstance().getFriend("remote-Émile").mLastSeen =
            engine::Utils::getTime() - std::chrono::seconds(seconds);
        game.type("input", "émile");
        EXPECT_EQ(game.text("playgame/description"), text);
    }
}

TEST(OpponentPicker, OffersTenFriendsToInviteAndNobodyTwice) {
    GameDriver game({.device = "android"});
    game.enterAsGuest("Alice");
    openPicker(game);
    game.tap("facebooksmall");
    game.wait(3);
    EXPECT_THAT(listedCards(game), Not(Contains("showFacebook")));

    openPicker(game);
    EXPECT_THAT(invitesListed(game), ElementsAre("showInvite:Dev", "showInvite:Esi", "showInvite:Farid"));
    EXPECT_THAT(listedCards(game), Contains("showFacebookInvite"));

    services::simulated::script().invitation = services::simulated::Outcome::Cancelled;
    game.type("input", "esi");
    game.tap("invite");
    game.wait(1);
    // Esi leaves the list although the invitation was cancelled.
    EXPECT_THAT(invitesListed(game), ElementsAre("showInvite:Dev", "showInvite:Farid"));

    for (int i = 0; i < 25; ++i)
        zarn::Friends::getInstance().getFriend(std::to_string(700 + i), "facebook", "Pal " + std::to_string(i), false);
    game.type("input", "");
    const auto invites = invitesListed(game);
    EXPECT_EQ(invites.size(), 10U);
    // Two of the same card would shrink the set below ten.
    EXPECT_EQ(std::set(invites.begin(), invites.end()).size(), 10U);

    services::simulated::script().invitation = services::simulated::Outcome::Succeeds;
    openChallenge(game, "invite");
    // One in total: the cancelled invitation sent no challenge, the successful one did.
    EXPECT_EQ(game.wire().sent("challenge").size(), 1U);
}

} // namespace
} // namespace support
