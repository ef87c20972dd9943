/*
 * Drives the list of matches in a running game and checks which cards it shows, in what order,
 * with which texts, and which of them react to a tap or a pull. The fixture logs Alice in before
 * each test. Matches come either from the test server, arranged or played by a remote opponent, or
 * from a canned challengeData reply where exact ids, scores or names matter. Tests change the data
 * first, then refresh, and only then look at the cards.
 */
#include "engine/Menu2D/MenuList2D.hpp"
#include "engine/Menu2D/MenuText2D.hpp"
#include "shootout/Power.hpp"
#include "support/game/Fixtures.hpp"
#include "support/game/HouseMatch.hpp"
#include "zarnchallenge/Friends.hpp"
#include "zarnchallenge/Menus/listRenderers/CardItem.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class ChallengeList : public testing::Test {
protected:
    ChallengeList() { game.enterAsGuest("Alice"); }

    // Alice is player1 and on turn in each record, and the rival's id is made from the name. Two
    // records with the same rival name therefore belong to one opponent.
    [[nodiscard]] rt::Json record(int id, const std::string& rival, const rt::Json& state = rt::Json::object()) {
        return {{"id", id},
                {"player1", {{"id", game.userID()}, {"name", "Alice"}}},
                {"player2", {{"id", "id-" + rival}, {"name", rival}}},
                {"my_turn", true},
                {"state", state}};
    }

    // Replaces the server's answer and refreshes at once. The canned reply stays in force for
    // later requests until another one or restore("challengeData") takes its place.
    void serve(const std::vector<rt::Json>& active, const std::vector<rt::Json>& completed = {}) {
        const rt::Json reply{{"status", true}, {"challenges", {{"active", active}, {"completed", completed}}}};
        game.wire().answer("challengeData", reply.dump());
        pullToRefresh(game);
    }

    [[nodiscard]] std::size_t requests() { return game.wire().sent("challengeData").size(); }

    GameDriver game;
};

/// Thirty characters, as many as a name may have, and wider than a card.
constexpr const char* LONG_NAME = "José María Peñalosa-Güemes Sæø";

/// Every shot misses, and every dive goes right.
shootout::RoundPicks hopeless() {
    shootout::RoundPicks picks;
    picks.power.fill(shootout::MISSED_POWER);
    picks.saves.fill(shootout::Dive::Right);
    return picks;
}

TEST_F(ChallengeList, AFinishedCardNamesTheWinnerAsNowRenamedShorteningTheNameAndNeverTheVerdict) {
    // A whole match won by taps against a player who misses every kick; then a rename on the profile screen.
    RemotePlayer bob(game.wire().serverUrl(), "Bob");
    const std::string id = bob.challenge(game.userID());
    for (int round = 0; round < 3; ++round) {
        bob.playTurn(id, hopeless());
        pullToRefresh(game);
        enterMatch(game, "active");
        if (round == 0)
            customise(game);
        playTurn(game);
        cope(game); // the level that the match may have earned
        skipReplay(game);
        cope(game);
        game.tap("action=endGame");
        game.tap("action=back");
    }
    bob.playTurn(id); // watches the end
    game.tap("profile_btn");
    game.type("nameinput", LONG_NAME);
    game.tap("action=back");

    // Read through Bob's own session, this shows that the server gives the full new name, so the
    // shortening checked below is the card's doing.
    const zarn::ChallengeRecord finished = bob.send("challengeData").challenges().completed.at(0);
    EXPECT_EQ(finished.player2().name, LONG_NAME);
    EXPECT_EQ(finished.lastAction(), std::string(LONG_NAME) + " Won the game!");

    pullToRefresh(game);
    game.scrollTo("completedGame");
    const auto& result = dynamic_cast<engine::MenuText2D&>(*game.find("completedGame/result"));
    const std::string shown = result.mLabel->shownText();
    EXPECT_TRUE(shown.starts_with("José María")) << shown;
    EXPECT_TRUE(shown.ends_with("…\nWon the game!")) << shown;
}

TEST_F(ChallengeList, ShowsEveryKindOfCardInOrder) {
    EXPECT_THAT(listedCards(game), ElementsAre("showNewGameMenu", "showQuickGame", "showFacebook", "showGameInfo"));

    // One turn hands the move to the other side: Bob challenged and played, so Alice is next,
    // while her own first turn against Chloé leaves her waiting. Dev's finished match yields two
    // cards, a new game further up and the result under the completed heading.
    arrangeMatch(game, "Bob", Challenger::Rival, 1);
    arrangeMatch(game, "Chloé", Challenger::User, 1);
    arrangeMatch(game, "Dev", Challenger::User, WHOLE_MATCH);
    pullToRefresh(game);
    if (game.shows("action=exit")) // the finished match may have earned a level
        game.tap("action=exit");

    EXPECT_THAT(listedCards(game), ElementsAre("showNewGameMenu", "showQuickGame", "showYourTurn", "updateInfo:Bob",
                                               "showNewGame:Dev", "showFacebook", "showTheirTurn", "updateInfo:Chloé",
                                               "showCompleted", "updateCompleteInfo:Dev", "showGameInfo"));
    game.scrollTo("gameInfo");
    EXPECT_EQ(game.text("gameInfo/version"), "Version: " + game.controller().version());

    openChallenge(game, "completedGame");
    EXPECT_EQ(game.wire().sent("challenge").at(0).at("friendName"), "Dev");
}

TEST_F(ChallengeList, KeepsAnUnwatchedScoreSecret) {
    struct Case {
        rt::Json state;
        const char* round;
        const char* score1;
        const char* score2;
    };
    // In these rows the number after "Rd" equals round plus turn: 1 + 1 gives Rd 2, 1 + 0 gives Rd
    // 1, and a state that is no object counts as 0. The scores show in the first row alone, where
    // score1 also arrives as text. my_turn is true throughout, so only the state makes the
    // difference.
    for (const Case& c : std::vector<Case>{
             {{{"round", 1}, {"turn", 1}, {"score1", "4"}, {"score2", 2}}, "Rd 2", "4", "2"},
             {{{"round", 1}, {"turn", 0}, {"score1", 4}, {"score2", 2}}, "Rd 1", "???", "???"},
             {{{"round", 3}, {"turn", 1}, {"score1", 9}, {"score2", 8}}, "Final", "???", "???"},
             {"not a state", "Rd 0", "???", "???"},
         }) {
        SCOPED_TRACE(c.state.dump());
        serve({record(1, "Bob", c.state)});
        EXPECT_THAT(textsIn(game, "active"), ElementsAre(c.round, "Alice", c.score1, "Bob", c.score2));
    }
}

TEST_F(ChallengeList, ListsOneFinishedMatchForEachOpponentByIdAsText) {
    // As text, from high to low, the ids run 99, 9, 100, 10. Ten is expected last, so the card
    // kept for that opponent is match 10; match 99 would have put it first. Sorting by number
    // would put Hundred before Nine.
    serve({record(200, "Ten")}, {record(10, "Ten"), record(100, "Hundred"), record(99, "Ten"), record(9, "Nine")});

    auto cards = listedCards(game);
    std::erase_if(cards, [](const std::string& card) { return !card.starts_with("updateCompleteInfo"); });
    EXPECT_THAT(cards, ElementsAre("updateCompleteInfo:Nine", "updateCompleteInfo:Hundred", "updateCompleteInfo:Ten"));

    // Only the rematch with somebody who is already being played is dimmed.
    game.scrollTo("gameInfo");
    std::vector<double> alphas;
    for (const auto* rematch : game.findAll("completedGame/rematch"))
        alphas.push_back(rematch->alpha());
    // Both a dimmed and a full button must be there, and just one dimmed: that of Ten, who is in
    // active match 200. A list that dims every rematch, or none, fails.
    EXPECT_THAT(alphas, IsSupersetOf({0.5, 1.0}));
    EXPECT_EQ(std::ranges::count(alphas, 0.5), 1);
}

TEST_F(ChallengeList, ALongNameKeepsToItsRow) {
    // The rival is player2, so name2 is the label under test and name1 is Alice's. The name may
    // neither run into hers nor be shown smaller than size 18: 29 mixed characters still fit
    // whole, while thirty W's are cut with an ellipsis.
    const auto shown = [&](const std::string& name) {
        serve({record(1, name)});
        const auto& label = *dynamic_cast<engine::MenuText2D&>(*game.find("name2")).mLabel;
        EXPECT_FALSE(label.globalBounds().intersects(game.find("name1")->globalBounds()));
        EXPECT_GE(label.shownSize(), 18);
        return label.shownText();
    };
    EXPECT_EQ(shown("Maximiliano Wolfgang von Übel"), "Maximiliano Wolfgang von Übel");
    EXPECT_THAT(shown(std::string(30, 'W')), testing::EndsWith("W…"));
}

TEST_F(ChallengeList, OneRowCanShowEachOfTheRarerCardsInTurn) {
    auto& list = dynamic_cast<engine::MenuList2D&>(*game.find("list"));
    zarn::FriendInfo& bob = zarn::Friends::getInstance().getFriend("id-Bob", "", "Bob");
    std::string previous = "challenge";
    for (const auto& [type, group] : std::vector<std::pair<const char*, const char*>>{
             {"showYourMore", "yourMore"},
             {"showTheirMore", "theirMore"},
             {"showCompletedMore", "completedMore"},
             {"showMoreGames", "moreGames"},
             {"showMoreActive", "moreActive"},
             {"showMoreInvite", "moreInvite"},
             {"showChallengeInfo", "newgame"},
             {"showSearch", "search"},
         }) {
        // The card goes into the list directly, without a server reply. std::exchange below
        // returns the previous group and remembers the new one, so each card is also checked to
        // have replaced the one before it.
        list.addData({zarn::CardItem::make(type, &bob)});
        game.settle();
        EXPECT_TRUE(game.shows(group)) << type;
        EXPECT_FALSE(game.shows(std::exchange(previous, group))) << type;
    }
}

TEST_F(ChallengeList, NudgesOnce) {
    const std::string id = arrangeMatch(game, "Bob", Challenger::User, 1);
    pullToRefresh(game);
    game.scrollTo("active");
    EXPECT_FALSE(game.shows("active/play"));
    // The spot is fixed before the first tap, so the second tap lands on the same place after the
    // button has dimmed, and must send nothing.
    const rt::Point nudge = game.find("nudge")->globalBounds().centre();

    game.tapAt(nudge);
    EXPECT_EQ(game.find("nudge")->alpha(), 0.5);
    game.tapAt(nudge);
    ASSERT_EQ(game.wire().sent("nudge").size(), 1U);
    EXPECT_EQ(game.wire().sent("nudge")[0].at("gameID"), id);

    // The server remembers it, and the spent card works again when its row is reused.
    game.scrollTo("challenge");
    pullToRefresh(game);
    game.scrollTo("active");
    EXPECT_EQ(game.find("nudge")->alpha(), 0.5);
    arrangeMatch(game, "Chloé", Challenger::Rival, 1);
    game.scrollTo("challenge");
    pullToRefresh(game);
    for (const char* card : {"challenge", "quickGame", "active/text=Chloé"})
        EXPECT_TRUE(game.canTap(card)) << card;
}

TEST_F(ChallengeList, OnlyALongPullRefreshesAndNoDragTapsACard) {
    const std::size_t before = requests();
    // A pull of 90 is too short, and one of 450 makes exactly one request. Both start on the quick
    // game card, so a drag mistaken for a tap would send a quickgame command.
    game.drag("quickGame", {90, 0});
    game.wait(1);
    EXPECT_EQ(requests(), before);

    game.drag("quickGame", {450, 0});
    game.wait(1);
    EXPECT_EQ(requests(), before + 1);
    EXPECT_TRUE(game.wire().sent("quickgame").empty());
    EXPECT_TRUE(game.canTap("challenge"));
}

TEST_F(ChallengeList, AsksAgainEveryTwoSecondsWhileTheServerFails) {
    game.wire().answer("challengeData", "<html>Bad Gateway</html>");
    game.drag("list", {450, 0});
    EXPECT_TRUE(game.shows("text=Error Connecting to Game Server!"));
    EXPECT_FALSE(game.shows("list"));

    // The count starts after the first failure. With a request every two seconds, 4.5 seconds hold
    // those at about 2 and 4; the next, at about 6, falls within the 2.1 seconds waited after the
    // restore.
    const std::size_t before = requests();
    game.wire().answer("challengeData", R"({"status":false})");
    game.wait(4.5);
    EXPECT_EQ(requests(), before + 2);

    game.wire().restore("challengeData");
    game.wait(2.1);
    EXPECT_FALSE(game.shows("error"));
    EXPECT_TRUE(game.canTap("challenge"));
}

TEST_F(ChallengeList, ALateReplyStaysBehindTheScreenThatThePlayerOpened) {
    game.wire().hold("challengeData");
    pullToRefresh(game);
    game.tap("action=settings");
    // Lets the held reply go while the settings are open; it must not bring the list up over them.
    game.wire().restore("challengeData");
    game.wait(1);

    EXPECT_FALSE(game.shows("challengeInfo"));
    game.tap("action=back");
    EXPECT_TRUE(game.canTap("challenge"));
}

} // namespace
} // namespace support
