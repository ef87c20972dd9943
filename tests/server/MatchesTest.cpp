/*
 * Plays matches through two logged-in clients and checks what the server then lists, stores and
 * pays. A turn goes in with play or, where its exact content matters, as a raw updatechallengedata
 * query, and a finished match is closed by a completion from each side. Coins serve as the common
 * evidence: stakes are taken with a turn, rewards come with the result, and a repeated request
 * must move neither. Expected balances are worked out from the fixture's constants, so they hold
 * only while no other step in the test costs or earns anything.
 */
#include "ServerTest.hpp"

namespace server {
namespace {

using Matches = ServerTest;
using support::afterTurn;
using support::picksScoring;
using support::turnKeys;

TEST_F(Matches, TheTurnPassesToAndFroAndTheEndWaitsForPlayer1) {
    const std::string id = ann.challenge("bob");
    EXPECT_EQ(bob.state(id),
              R"({"maxrounds":3, "turn":0, "round":0, "score1":0, "score2":0, "lastaction":"", "data":{}})"_json);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(ann.list("active")[0]["my_turn"], true);
        EXPECT_EQ(bob.list("active")[0]["my_turn"], false);
        // The first turn stakes the whole balance of 250, so the later ones can only stake 0.
        ann.play(id, 4, round == 0 ? START_COINS : 0);
        EXPECT_EQ(ann.list("active")[0]["my_turn"], false);
        EXPECT_EQ(bob.list("active")[0]["my_turn"], true);
        bob.play(id, 2);
    }
    EXPECT_EQ(ann.coins(), 0);
    EXPECT_EQ(bob.list("active"), Json::array());
    Json ended = bob.list("completed")[0]["state"];
    // Goals add up over the rounds, 3 x 4 = 12 and 3 x 2 = 6, and the state holds the totals as
    // text.
    EXPECT_EQ(ended["score1"], "12");
    EXPECT_EQ(ended["score2"], "6");
    EXPECT_EQ(ended["data"]["player1"]["accuracy"], 40) << "Brazil and Speed Boots, whatever the client said";

    // Player 2 completing first does not close the match for player 1: it stays in her active
    // list, marked as her turn, until her own completion moves it.
    bob.complete(id, 1);
    EXPECT_EQ(ann.list("active")[0]["my_turn"], true);
    EXPECT_EQ(ann.coins(), 0);

    ann.complete(id, 2);
    EXPECT_EQ(ann.list("active"), Json::array());
    EXPECT_EQ(ann.list("completed")[0]["my_turn"], false);
    EXPECT_EQ(ann.list("completed")[0]["state"]["lastaction"], "ann Won the game!");
}

TEST_F(Matches, RewardsFollowTheStoredResultOncePerPlayer) {
    const std::string lost = playMatch(ann, 1, bob, 5);
    for (int again = 0; again < 2; ++again) {
        Json reply = ann.complete(lost, 2);
        EXPECT_EQ(reply["coinGain"], LOSS_COINS);
        EXPECT_EQ(reply["userdata"]["coins"], START_COINS + LOSS_COINS);
        EXPECT_EQ(reply["userdata"]["xp"], reply["xpGain"]);
        EXPECT_EQ(bob.coins(), START_COINS + WIN_COINS) << "paid without a completion of his own";
    }
    // His coins were already 350 before this call. The reply still names the gain of 100, but the
    // balance stays at 350, so a completion reports the reward without adding it a second time.
    Json late = bob.complete(lost, 1);
    EXPECT_EQ(late["coinGain"], WIN_COINS);
    EXPECT_EQ(late["userdata"]["coins"], START_COINS + WIN_COINS);

    const std::string drawn = playMatch(ann, 2, bob, 2);
    const Json bobs = bob.complete(drawn, 1);
    EXPECT_EQ(bobs["userdata"]["coins"], START_COINS + WIN_COINS + DRAW_COINS);
    const Json bobsRecord{{"wins", 1}, {"losses", 0}, {"ties", 1}};
    const Json annsRecord{{"wins", 0}, {"losses", 1}, {"ties", 1}};
    EXPECT_EQ(bobs["record"], bobsRecord);
    EXPECT_EQ(ann.complete(drawn, 2)["record"], annsRecord);
    EXPECT_EQ(ann.login()["record"], annsRecord);
    EXPECT_EQ(bob.login()["record"], bobsRecord);
}

TEST_F(Matches, SubmittingAStoredTurnAgainSucceedsAndChangesNothing) {
    for (const char* opponent : {"bob", "house-sam"}) {
        const std::string id = ann.challenge(opponent);
        // Built once, before the first sending, because afterTurn on the newer state would add
        // another round and make it a different turn.
        const Query turn = turnKeys(id, afterTurn(ann.state(id), picksScoring(3)), 100);
        ann.call("updatechallengedata", turn);
        const auto listed = [&] {
            Json list = ann.call("challengeData");
            list.erase("served"); // each reply has its own
            return list;
        };
        const Json before = listed();

        EXPECT_EQ(ann.call("updatechallengedata", turn)["status"], true) << opponent;
        EXPECT_EQ(listed(), before) << opponent;
    }
    // Two matches at a stake of 100 each leave 50. Charging the repeats as well would have needed
    // 400, more than she had.
    EXPECT_EQ(ann.coins(), START_COINS - 200);
}

TEST_F(Matches, ANudgeLastsUntilTheNextTurn) {
    const std::string id = ann.challenge("bob");
    ann.play(id, 3);
    ann.call("nudge", {{"gameID", id}});
    EXPECT_EQ(ann.list("active")[0]["last_nudge"], now.load());
    bob.play(id, 3);
    EXPECT_EQ(ann.list("active")[0]["last_nudge"], 0);
}

TEST_F(Matches, TheCompletedListHoldsTheNewestTwentyAndIdsSortByAgeAsText) {
    std::vector<std::string> ids;
    for (int match = 0; match < 22; ++match) {
        // The players swap roles, so ann's list must gather matches that she began and matches
        // that bob began.
        Client& first = match % 2 == 0 ? ann : bob;
        ids.push_back(playMatch(first, 1, match % 2 == 0 ? bob : ann, 0, 1));
        first.complete(ids.back(), 2);
    }
    // The comparison is between strings: bare numbers would fail it as soon as "9" was followed by
    // "10".
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    Json completed = ann.list("completed");
    ASSERT_EQ(completed.size(), 20U);
    // Of the matches 0 to 21 the newest twenty are 21 down to 2, so the first two have dropped
    // out.
    EXPECT_EQ(completed[0]["id"], ids[21]);
    EXPECT_EQ(completed[19]["id"], ids[2]);
}

TEST_F(Matches, AQuickGameChargesAndPaysOnceAndLeavesTheRecordingAlone) {
    EXPECT_EQ(ann.call("completequickgame", {{"win", "2"}})["status"], false) << "none handed out";

    Json game = ann.call("quickgame")["games"][0];
    // The score of 99 is there to be noticed: if the server stored this state, the same game drawn
    // again further down would no longer equal the first copy.
    Query turn = turnKeys(game["id"], Json{{"score1", 99}}, 60);
    turn["quickgame"] = "true";
    for (int again = 0; again < 2; ++again)
        EXPECT_EQ(ann.call("updatechallengedata", turn)["userdata"]["coins"], START_COINS - 60);
    EXPECT_EQ(bob.call("updatechallengedata", turn)["status"], false) << "not his game";

    const Json won = ann.call("completequickgame", {{"win", "2"}});
    EXPECT_EQ(won["coinGain"], WIN_COINS);
    EXPECT_EQ(won["record"], (Json{{"wins", 1}, {"losses", 0}, {"ties", 0}}));
    EXPECT_EQ(ann.call("completequickgame", {{"win", "2"}})["status"], false);
    EXPECT_EQ(ann.coins(), START_COINS - 60 + WIN_COINS);

    // Starts as null, and indexing it by key turns it into an object with a null id, so the first
    // comparison differs and at least one draw is made.
    Json again;
    for (int draw = 0; draw < 500 && again["id"] != game["id"]; ++draw)
        again = ann.call("quickgame")["games"][0];
    EXPECT_EQ(again, game);
    // Being handed out anew makes the same turn chargeable again: 250 - 60 + 100 - 60 = 230.
    EXPECT_EQ(ann.call("updatechallengedata", turn)["userdata"]["coins"], START_COINS - 120 + WIN_COINS);
    EXPECT_EQ(ann.call("completequickgame", {{"win", "0"}})["coinGain"], LOSS_COINS);
}

} // namespace
} // namespace server
