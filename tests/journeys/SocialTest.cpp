/*
 * Plays social logins and push registration through the game's own buttons, with script() choosing
 * how the simulated services answer. A typical test enters as a guest, logs in by the list's card
 * or by the settings screen, and then compares the user id, coins and sent requests with what the
 * guest had. Where something must outlast a run, a Machine starts the game again on the same data
 * and carries notes from one run to the next. The push tests follow a token from the device
 * through the updateToken request into the users table.
 */
#include "app/Application.hpp"
#include "journeys/Phones.hpp"
#include "mobile/mobileFacebook.hpp"
#include "runtime/core/Text.hpp"
#include "services/Device.hpp"
#include "support/game/RemotePlayer.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <SQLiteCpp/Database.h>
#include <nlohmann/json.hpp>

namespace support {
namespace {

using services::simulated::GraphOutcome;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

ON_EACH_PHONE(Social);
ON_EACH_PHONE(Push);

// The card sits in a list that may be longer than the screen, so it is scrolled into view before
// the tap. The wait gives the login's replies time to arrive before the caller looks at the
// result.
void logInByCard(GameDriver& game) {
    game.scrollTo("action=facebook");
    game.tap("action=facebook");
    game.wait(3);
}

void logInBySettings(GameDriver& game) {
    game.tap("action=settings");
    game.tap("action=facebook");
    game.wait(3);
}

// The 790 coins include the 40 gained as a guest and a login bonus of 500, the same bonus that
// TwoProfilesAreTwoPlayers expects, which leaves 250 to start with. Bob's match is made before the
// login, so finding him in the list afterwards shows that the guest's matches moved to the new
// user id.
TEST_P(Social, AGuestKeepsCoinsAndMatchesAndGetsTheBonusOnce) {
    Machine machine;
    machine.run(phone(), [&](GameDriver& game) {
        game.enterAsGuest("Alice");
        const std::string guest = game.userID();
        askServer(game, "gainCoins", {{"coins", "40"}});
        RemotePlayer bob(game.wire().serverUrl(), "Bob");
        bob.playTurn(bob.challenge(guest));

        // A list that overtook the login would be a newcomer's.
        game.wire().hold("login");
        logInByCard(game);
        game.wire().restore("login");
        game.wait(1);

        expectUsableList(game);
        EXPECT_NE(game.userID(), guest);
        // oldid names the guest whom the login replaces, which is how the server can tell whose
        // coins and matches belong to the new account.
        EXPECT_THAT(game.wire().sent("login").back(), Contains(Pair("oldid", guest)));
        // A name that the guest typed survives the login. An unnamed guest's does not, as
        // FriendsWhoHaveTheGameCanBeChallenged checks.
        EXPECT_EQ(game.controller().mUser().name(), "Alice");
        EXPECT_EQ(game.text("cointext"), "790");
        game.scrollTo("text=Bob");
        EXPECT_EQ(logged(mobile::mobileFacebook::getInstance().accessToken()), 0);
    });
    // The second run logs in by itself, with no tap. Its oldid is empty because there is no guest
    // left to take over, and the unchanged 790 shows that the bonus was not paid again.
    machine.run(phone(), [&](GameDriver& game) {
        game.wait(3);
        EXPECT_THAT(game.wire().sent("login"), ElementsAre(Contains(Pair("oldid", ""))));
        EXPECT_EQ(coinsAtServer(game), 790);
    });
}

TEST_P(Social, FriendsWhoHaveTheGameCanBeChallenged) {
    GameDriver game(phone());
    game.enterAsGuest();
    logInBySettings(game);
    expectUsableList(game);
    EXPECT_THAT(game.controller().mUser().name(), Not(testing::HasSubstr("Guest")));

    game.tap("challenge/action=play");
    game.scrollTo("text=Björn");
    game.tap("text=Björn");
    EXPECT_THAT(game.wire().sent("challenge"), ElementsAre(Contains(Pair("friendName", "Björn"))));
}

TEST_P(Social, OtherFriendsAreChallengedOnceTheyAreInvited) {
    GameDriver game(phone());
    game.enterAsGuest();
    logInBySettings(game);
    game.tap("challenge/action=play");
    for (const auto& [card, outcome] :
         {std::pair{"text=Dev", Outcome::Cancelled}, {"text=Esi", Outcome::Fails}, {"text=Esi", Outcome::Succeeds}}) {
        // This looks back at the round before: neither Dev's cancelled invitation nor Esi's failed
        // one may have sent a challenge. The third round's result is checked after the loop.
        EXPECT_THAT(game.wire().sent("challenge"), IsEmpty());
        script().invitation = outcome;
        game.scrollTo(card);
        game.tap(card);
        game.wait(1);
    }
    EXPECT_THAT(game.wire().sent("challenge"), ElementsAre(Contains(Pair("friendName", "Esi"))));
}

TEST_P(Social, LoggingOutLeadsToTheLoginScreenAndStaysThereUntilALoginWorks) {
    GameDriver game(phone());
    game.enterAsGuest();
    logInBySettings(game);
    game.tap("action=settings");
    EXPECT_FALSE(game.shows("action=facebook"));

    // The button is there only if the session was closed when the screen opened.
    game.tap("action=back");
    // With support off, the settings screen opens as if no session existed and so offers the
    // button. Support returns before the tap, which therefore meets a session that is still open
    // and ends at the login screen.
    script().socialSupported = false;
    game.tap("action=settings");
    script().socialSupported = true;
    game.tap("action=facebook");

    // The cancelled round must leave the login screen usable, which the check for the guest button
    // at the start of the next round confirms. The second round then logs in.
    for (const Outcome outcome : {Outcome::Cancelled, Outcome::Succeeds}) {
        EXPECT_TRUE(game.canTap("action=guest"));
        script().socialLogin = outcome;
        game.tap("action=facebook");
        game.wait(3);
    }
    expectUsableList(game);
    // The login bonus travels as a gainCoins request. The player has logged in successfully twice
    // by now, yet it was sent once.
    EXPECT_EQ(game.wire().sent("gainCoins").size(), 1U);
}

TEST_P(Social, NoFailedLoginTrapsThePlayerOrChangesWhoTheyAre) {
    GameDriver game(phone());
    // The first two pairs end before a session opens, so their graph outcome plays no part. In the
    // other three the session opens and the graph request after it goes wrong: by an error, an
    // error inside the reply's body, or no answer.
    const auto tryEveryFailure = [&](const std::function<void()>& attempt) {
        for (const auto& [session, graph] : {std::pair{Outcome::Cancelled, GraphOutcome::Succeeds},
                                             {Outcome::Fails, GraphOutcome::Succeeds},
                                             {Outcome::Succeeds, GraphOutcome::Error},
                                             {Outcome::Succeeds, GraphOutcome::ErrorInBody},
                                             {Outcome::Succeeds, GraphOutcome::Nothing}}) {
            script().socialLogin = session;
            script().graph = graph;
            attempt();
            // The last three pairs leave a session open. Without this the next attempt would not
            // start from a logged-out player.
            services::device().social->logOut();
        }
    };
    // These attempts run on the first screen, before any player exists. Entering as a guest
    // afterwards proves that none of them blocked it.
    tryEveryFailure([&] {
        game.tap("action=facebook");
        game.wait(3);
    });
    game.enterAsGuest();
    const std::string guest = game.userID();

    for (const auto logIn : {logInByCard, logInBySettings}) {
        tryEveryFailure([&] {
            refreshList(game);
            logIn(game);
            // A failure may end at the login screen instead of the list. Going in as a guest again
            // must bring back the same player, which the comparison of ids at the end relies on.
            if (game.shows("action=guest"))
                game.enterAsGuest();
            expectUsableList(game);
        });
    }
    EXPECT_EQ(game.userID(), guest);
    EXPECT_THAT(game.wire().sent("gainCoins"), IsEmpty());
}

TEST_P(Social, AnAccountThatCannotBeSavedStaysTheGuests) {
    const TempFolder data;
    GameDriver game({.device = GetParam(), .data = data.path()});
    game.enterAsGuest();
    const std::string guest = game.userID();
    const auto file = services::playerFile(data.path(), "default");
    // A folder now has the name of the player's file, so the account cannot be written there. The
    // assertion stops the test if either step fails, since the login would then be saved as usual.
    ASSERT_TRUE(std::filesystem::remove(file) && std::filesystem::create_directory(file));

    logInByCard(game);
    expectUsableList(game);
    EXPECT_EQ(game.userID(), guest);
    EXPECT_EQ(game.wire().sent("login").size(), 1U);
}

TEST_P(Social, ActivityIsAskedForInPagesEvenWhenAPageFails) {
    script().extraFriends = 62;
    GameDriver game(phone());
    // Each request for friends gets this unusable reply, so the second and third pages are sent
    // although the one before them failed.
    game.wire().answer("friends", "no");
    game.tap("action=facebook");
    game.wait(3);

    std::vector<std::size_t> pages;
    for (auto& request : game.wire().sent("friends"))
        pages.push_back(rt::json::parse(request["friends"])["friendlist"].size());
    // The pages add up to 65: the 62 extra friends and three more. That makes two full pages of 30
    // and a remainder of 5.
    EXPECT_THAT(pages, ElementsAre(30, 30, 5));
}

TEST_P(Social, TwoProfilesAreTwoPlayers) {
    Machine machine;
    for (const char* profile : {"ann", "bob"}) {
        machine.run(phone(profile), [&](GameDriver& game) {
            game.enterAsGuest();
            machine.note(profile + std::string("-guest"), game.userID());
            logInBySettings(game);
            machine.note(profile, game.userID());
            EXPECT_EQ(coinsAtServer(game), STARTING_COINS + 500);
        });
    }
    EXPECT_NE(machine.recall("ann-guest"), machine.recall("bob-guest"));
    EXPECT_NE(machine.recall("ann"), machine.recall("bob"));
}

TEST_P(Push, TheTokenReachesTheServerOnceAndNeverTheLog) {
    Machine machine;
    machine.run(phone(), [&](GameDriver& game) {
        game.wait(1);
        // Registration waits until there is a player, so nothing about it may be logged while the
        // first screen is up.
        EXPECT_EQ(logged("registering"), 0);
        game.enterAsGuest();
        EXPECT_EQ(logged("userAlias = " + game.userID()), 1);
        logInBySettings(game);
        ASSERT_EQ(game.wire().sent("updateToken").size(), 1U);

        const std::string token = game.wire().sent("updateToken")[0]["token"];
        machine.note("token", token);
        EXPECT_EQ(logged("Registered: "), 1);
        // Eight characters are enough to catch a shortened token in the log, and the lower-case
        // search catches one logged before it was turned into capitals.
        EXPECT_EQ(logged(token.substr(0, 8)) + logged(rt::toLower(token.substr(0, 8))), 0);
    });

    // The run has ended, so the token is read straight from the server's database file. Users
    // without a token are passed over by the query.
    SQLite::Database database(app::Application::databaseFile(machine.dataFolder()).string());
    const std::string stored = database.execAndGet("SELECT push_token FROM users WHERE push_token != ''").getString();
    EXPECT_EQ(stored, machine.recall("token"));
    EXPECT_THAT(stored, testing::MatchesRegex("[0-9A-F]{64}"));
}

TEST_P(Push, EveryReportIsSentCleanedAndTheAliasWaitsForPermission) {
    // The device's own registration fails, so the tokens sent later can come only from the reports
    // announced below.
    script().pushRegistrationFails = true;
    GameDriver game(phone());
    game.enterAsGuest();
    EXPECT_EQ(logged("Registered Failed"), 1);
    logInBySettings(game);

    for (const bool enabled : {false, true}) {
        script().notificationsEnabled = enabled;
        // Cleaning drops one opening bracket, the closing bracket and the space, and turns the
        // letters into capitals. The second opening bracket stays, which shows that just one is
        // taken off. The same report is sent both times, even while notifications are disabled.
        services::device().push->announce(services::PushService::TOKEN_REGISTERED, "<<ab cd>");
        game.settle();
        EXPECT_EQ(logged("userAlias = " + game.controller().mUser().email()), enabled ? 1 : 0);
    }
    EXPECT_THAT(game.wire().sent("updateToken"),
                testing::AllOf(testing::SizeIs(2), testing::Each(Contains(Pair("token", "<ABCD")))));
}

} // namespace
} // namespace support
