/*
 * Checks whom the server offers as an opponent, how house players behave in a match, and which
 * recorded games are handed out as quick games. The first tests go through clients and steer the
 * outcome by moving the shared clock or by starting matches that make a player busy. The last one
 * needs no server: it loads the catalogue and plays its house players directly against a plain
 * guesser.
 */
#include "ServerTest.hpp"
#include "runtime/core/Random.hpp"
#include "server/Catalogue.hpp"
#include "server/Service.hpp"
#include "shootout/Power.hpp"

#include <set>

namespace server {
namespace {

using Opponents = ServerTest;
using shootout::Side;
using testing::HasSubstr;

TEST_F(Opponents, ARandomOpponentIsAnActivePersonWhoIsFreeAndOtherwiseTheHouse) {
    const auto draw = [this] { return ann.call("randomGame")["friend"]; };
    // Leaves an id that is known only from an invitation, which must not be drawn. It also gives
    // bob a match, but not one with ann, so he still counts as free for her.
    bob.challenge("invited-but-never-came");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(draw(), (Json{{"id", "bob"}, {"deviceid", "deviceID"}, {"name", "bob"}}));

    now += 30 * 24 * 60 * 60;
    EXPECT_THAT(draw()["name"], HasSubstr("(House)")) << "bob has been away";
    // Calling again makes bob active, so from here only his match with ann can keep him out of the
    // draw.
    bob.challenge("ann");

    std::set<std::string> met;
    for (int i = 0; i < 7; ++i) {
        Json opponent = draw();
        EXPECT_THAT(opponent["name"], HasSubstr("(House)")) << "bob is playing her";
        met.insert(opponent["id"].get<std::string>());
        // The first six draws must each bring a new house player, 1 to 6. The seventh finds all of
        // them busy and may only repeat one, so the count stays at 6.
        EXPECT_EQ(met.size(), std::min(i + 1, 6)) << "a second match only when all are busy";
        ann.challenge(opponent["id"]);
    }
}

TEST_F(Opponents, SuggestionsNeedNoLoginAndPutPeopleFirst) {
    Json suggested = ann.call("randomfriends")["randomfriends"];
    ASSERT_EQ(suggested.size(), 6U);
    EXPECT_EQ(suggested[0]["id"], "bob");
    EXPECT_EQ(suggested[1]["deviceid"], "house");
    EXPECT_EQ(client("").call("randomfriends")["randomfriends"].size(), 6U);
}

TEST_F(Opponents, ActivityIsGivenForThoseWhoHaveLoggedIn) {
    ann.challenge("invited");
    // fetch_add returns the time before the step, which is when bob logged in. Moving the clock on
    // afterwards tells his last activity apart from the time of the request.
    const std::int64_t then = now.fetch_add(5000);
    EXPECT_EQ(ann.call("friends", {{"friends", R"({"friendlist": ["nobody", "bob", "invited"]})"}})["friends"],
              Json::array({{{"userid", "bob"}, {"deviceid", "deviceID"}, {"last_time", then}}}));
}

TEST_F(Opponents, AHousePlayerAnswersEveryTurnAtOnce) {
    const std::string id = ann.challenge("house-rafa");
    for (int round = 1; round <= 3; ++round) {
        ann.play(id, 0);
        Json match = ann.list("active")[0];
        EXPECT_EQ(match["my_turn"], true);
        EXPECT_EQ(match["state"]["data"]["roundinfo"].size(), round);
    }
    // She scores nothing in three rounds, so a single goal by the house is enough for this loss.
    EXPECT_EQ(ann.complete(id, 2)["coinGain"], LOSS_COINS);
    EXPECT_EQ(ann.list("completed")[0]["state"]["lastaction"], "Rocket Rafa (House) Won the game!");
}

TEST_F(Opponents, QuickGamesAreOtherPeoplesFinishedMatches) {
    Client cat = client("cat");
    std::set<std::string> theirs;
    for (int match = 0; match < 4; ++match)
        theirs.insert(playMatch(ann, 3, bob, 2));
    // This match and the next must never be handed out: one stops after ann's first turn, the
    // other is finished but has a single round. Either would show one picked round below instead
    // of 3.
    ann.play(ann.challenge("bob"), 3);
    playMatch(ann, 3, bob, 2, 1);

    int metAnn = 0;
    for (int draw = 0; draw < 60; ++draw) {
        Json game = cat.call("quickgame")["games"][0];
        EXPECT_EQ(game["player2"]["id"], "cat");
        EXPECT_EQ(shootout::MatchView(game["state"]).pickedRounds(Side::Player1), 3);
        metAnn += game["player1"]["id"] == "ann" ? 1 : 0;
        // Even draws ask as ann and odd ones as bob. Both played in all the matches in the set, so
        // neither may be given one of them.
        EXPECT_FALSE(theirs.contains((draw % 2 == 0 ? ann : bob).call("quickgame")["games"][0]["id"]));
    }
    // Without this the loop would also pass if the matches of real players were never offered.
    EXPECT_GT(metAnn, 0);
}

TEST(HousePlayers, PickLegallyAndGiveAGuesserAFairMatch) {
    std::string error;
    const auto catalogue = Catalogue::load(folderOf({}) / "catalogue.json", error);
    ASSERT_TRUE(catalogue) << error;
    const HousePlayer guesser{.aims = {1, 1, 1}, .dives = {1, 1, 1}, .missPercent = 5};
    // A fixed seed makes the win counts the same on each run, so the bounds below cannot fail by
    // chance.
    rt::Random random(1);

    for (const HousePlayer& house : catalogue->housePlayers) {
        int wins = 0;
        for (int match = 0; match < 500; ++match) {
            int lead = 0;
            for (int round = 0; round < 3; ++round) {
                const auto theirs = house.pickRound(random);
                const auto ours = guesser.pickRound(random);
                ASSERT_TRUE(std::ranges::all_of(theirs.shots, shootout::isInsideGoal));
                ASSERT_TRUE(std::ranges::all_of(theirs.power, shootout::isLegalPower));
                // Goals of the guesser less goals of the house: a round of 3 to 2 adds 1. A match
                // that ends level leaves 0 and is not counted as a win.
                lead += resolveRound(ours, theirs, 0).goals() - resolveRound(theirs, ours, 0).goals();
            }
            wins += lead > 0 ? 1 : 0;
        }
        // Of 500 matches the guesser must win more than 35 percent and fewer than 75 percent, so
        // 176 to 374 pass.
        EXPECT_GT(wins, 175) << house.name;
        EXPECT_LT(wins, 375) << house.name;
    }
}

} // namespace
} // namespace server
