/*
 * Drives the game from start-up to the match list and checks two sides of each login: what the
 * screen shows and which queries reached the wire. Tests that need a restart give a Machine
 * several runs, where the same profile finds its player again, and pass values from run to run
 * with note and recall. Guest, social and e-mail entry all end in a login query, whose fields tell
 * who the player is and whom they replace. Where the name matters, a second player reads it back
 * from the server, so a change that stayed on the screen would be noticed.
 */
#include "penvarro/Deployment.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/core/Package.hpp"
#include "services/Device.hpp"
#include "services/PlayerAccount.hpp"
#include "support/game/AccountSteps.hpp"
#include "support/game/Fixtures.hpp"
#include "support/game/Machine.hpp"
#include "support/runtime/LogCapture.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/Friends.hpp"
#include "zarnchallenge/Menus/LoginMenu.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <gmock/gmock.h>

namespace support {
namespace {

using services::PlayerAccount;
using testing::MatchesRegex;

// A fresh remote player challenges the game's user and reads the challenged side, player2, out of
// the reply. The name is thus the one the server holds and not the game's own copy. Each call
// makes another challenge against that user, which matters to a test that looks at the match list
// afterwards.
std::string nameAtServer(GameDriver& game) {
    RemotePlayer witness(game.wire().serverUrl(), "Witness");
    const std::string id = witness.challenge(game.userID());
    return witness.send("challengeinfo", {{"challengeID", id}}).challenge().player2().name;
}

/// No button opens the e-mail box.
void enterEmail(GameDriver& game, const std::string& address) {
    // The login screen has to come up first, because the box is opened on its menu and the address
    // is typed into the box.
    game.controller().showLogin();
    game.controller().mLoginMenu->displayEmailBox();
    game.type("email enter/input", address);
    game.settle();
}

// The driver is told not to wait for the login screen, since by then the picture and the bar would
// be gone. The log starts before the game is built so that warnings from start-up count too.
TEST(Login, StartsWithThePictureThenTheBarThenTheButtonsAndNothingGoesWrong) {
    const LogCapture log;
    GameDriver game({.waitForLogin = false});
    EXPECT_TRUE(game.shows("loadingPicture"));
    EXPECT_FALSE(game.shows("loadingBar"));
    game.waitFor("loadingBar");
    // The bar joins the picture already there: two matches would mean that the step had added a
    // second picture.
    EXPECT_EQ(game.findAll("loadingPicture").size(), 1);

    game.waitFor("text=Connecting to Server.");
    // One expectation covers all three: the connecting text must stand alone, with the loading
    // parts gone and the buttons not yet there.
    EXPECT_FALSE(game.shows("loadingPicture") || game.shows("loadingBar") || game.shows("action=guest"));
    game.waitFor("action=guest");
    EXPECT_EQ(game.text("version"), "Version: " + rt::packageVersion());

    // By the time the buttons show, the game data has been asked for once, as the first call of
    // the run. The size is asserted, not just expected, because the next lines index into the
    // list.
    const auto asked = game.wire().sent("gameData");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].at("callid"), "1");
    EXPECT_EQ(asked[0].at("appid"), "Zarn: Penvarro");

    // Going on into a quick game stretches the check for warnings over login and the opening of a
    // challenge.
    game.enterAsGuest();
    openChallenge(game, "quickGame");
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

// Three runs on one machine: a new player, the same profile again, and another profile that must
// not inherit anything from the first.
TEST(Login, ANewPlayerReachesPlayAndIsFoundAgainAfterARestart) {
    Machine machine;
    machine.run({}, [&](GameDriver& game) {
        game.tap("action=guest");
        EXPECT_THAT(game.text("nameinput"), MatchesRegex("Guest[0-9]{1,5}"));
        EXPECT_EQ(game.userID().size(), 36);
        // The name holds a letter outside ASCII as well as spaces, an ampersand, an equals sign
        // and a plus, which have a meaning of their own in a URL query. Encoding that missed one
        // of them would bring back a different name.
        game.type("nameinput", "Zoë & Co = 1+1", false);
        game.tap("welcome/play");
        EXPECT_EQ(nameAtServer(game), "Zoë & Co = 1+1");

        // The opponent is whoever the picker offers, so the name is read from the screen, searched
        // for, and noted for the second run to find in the list.
        openPicker(game);
        const std::string opponent = game.text("playgame/name");
        game.type("input", opponent);
        openChallenge(game, "playgame");
        EXPECT_EQ(game.text("playButton"), "PLAY!");
        EXPECT_EQ(game.text("panel1/name"), "Zoë & Co = 1+1");
        EXPECT_EQ(game.text("panel2/name"), opponent);
        machine.note("id", game.userID());
        machine.note("opponent", opponent);
    });

    machine.run({}, [&](GameDriver& game) {
        game.tap("action=guest");
        // The profile already has a name, so the guest button must lead past the name box and keep
        // the noted id.
        EXPECT_FALSE(game.shows("nameinput"));
        EXPECT_EQ(game.userID(), machine.recall("id"));
        game.tap("action=exit"); // the daily screen, which the first run spares the player
        game.scrollTo("active/text=" + machine.recall("opponent"));
        // This login takes its name from the stored record, which shows that the special letters
        // also survive saving and loading.
        EXPECT_EQ(game.wire().sent("login").at(0).at("name"), "Zoë & Co = 1+1");
    });

    machine.run({.profile = "sister"}, [&](GameDriver& game) {
        game.tap("action=guest");
        EXPECT_TRUE(game.shows("nameinput"));
        EXPECT_NE(game.userID(), machine.recall("id"));
    });
}

TEST(Login, AnEmptyNameBecomesGuestAndALongOneIsCut) {
    GameDriver game;
    game.tap("action=guest");
    // Forty letters are typed and thirty arrive at the server, so the limit is thirty.
    game.type("nameinput", std::string(40, 'W'));
    EXPECT_EQ(nameAtServer(game), std::string(30, 'W'));

    // The replacement has to reach three places: the user record, the player kept among the
    // friends, and the server. The latest updateName is the one read, since earlier names may have
    // sent their own.
    game.type("nameinput", "", false);
    game.tap("welcome/play");
    EXPECT_EQ(game.controller().mUser().name(), "Guest");
    EXPECT_EQ(zarn::Friends::getInstance().mPlayer->mName, "Guest");
    EXPECT_EQ(game.wire().sent("updateName").back().at("name"), "Guest");
}

TEST(Login, OnTheDesktopEverySocialButtonSaysThereIsNoFacebookAndThePlayerStaysWhoTheyAre) {
    GameDriver game;
    // The second argument selects something under the notice. It must refuse taps while the notice
    // is open and take them afterwards, which shows both that the notice blocks the screen and
    // that closing it returns to the same one.
    const auto readAndClose = [&](const std::string& detail, const std::string& beneath) {
        EXPECT_TRUE(game.shows("notice/text=Facebook is not available on this device."));
        EXPECT_TRUE(game.shows("notice/text=" + detail));
        EXPECT_FALSE(game.canTap(beneath));
        game.tap("notice/action=exit");
        EXPECT_FALSE(game.shows("notice"));
        EXPECT_TRUE(game.canTap(beneath));
    };

    // Nobody is playing yet, so the notice suggests guest play; from here on it names Alice
    // instead.
    game.tap("action=facebook");
    readAndClose("You can play as a guest.", "action=guest");
    game.enterAsGuest("Alice");
    const std::string id = game.userID();

    game.scrollTo("action=facebook");
    game.tap("action=facebook");
    readAndClose("You are still playing as Alice.", "challenge/action=play");
    expectUsableList(game);

    // Where a search in the picker leaves its Connect card.
    openPicker(game);
    game.type("input", "nobody at all");
    game.tap("facebooksmall/action=play");
    readAndClose("You are still playing as Alice.", "random");
    game.tap("action=back");

    game.tap("action=settings");
    game.tap("action=facebook");
    readAndClose("You are still playing as Alice.", "settings/facebook/on");
    game.tap("action=back");
    expectUsableList(game);

    // After four refusals, one before entry and three after it, the id and name are unchanged and
    // the guest's own login is still the only one sent.
    EXPECT_EQ(game.userID(), id);
    EXPECT_EQ(game.controller().mUser().name(), "Alice");
    EXPECT_EQ(game.wire().sent("login").size(), 1U);
    EXPECT_EQ(nameAtServer(game), "Alice");
}

TEST(Login, TheDesktopsTestLoginIsTheDeploymentsChoiceAndLastsForTheRunOnly) {
    Machine machine;
    // The flag is set in the hook of this launch alone; the second run is launched without it.
    const Launch trial{.prepare = [](ServerWire&) { penvarro::Deployment::current().socialTestLogin = true; }};
    machine.run(trial, [&](GameDriver& game) {
        game.enterAsGuest("Alice");
        machine.note("id", game.userID());

        game.scrollTo("facebook");
        game.tap("facebook");
        // The last login now carries the test account's id in place of the guest's, so the button
        // did change the player.
        EXPECT_EQ(game.wire().sent("login").back().at("userid"), "1");
        EXPECT_FALSE(game.shows("shield"));

        // Each of these saves the player record.
        game.tap("action=profile");
        game.type("nameinput", "Somebody Else");
        game.tap("action=settings");
        game.tap("action=back");
        game.wait(1);
    });

    // Although the record was saved several times under the test account, the next run must bring
    // back Alice with the id noted before.
    machine.run({}, [&](GameDriver& game) {
        game.enterAsGuest();
        EXPECT_EQ(game.userID(), machine.recall("id"));
        EXPECT_EQ(nameAtServer(game), "Alice");
    });
}

TEST(Login, ASocialAccountWhoseSessionHasClosedIsOfferedTheButtonsAndKeepsItsMatches) {
    Machine machine;
    machine.run({.device = "android"}, [&](GameDriver& game) {
        game.enterAsGuest("Alice");
        game.scrollTo("action=facebook");
        game.tap("action=facebook");
        game.wait(3);
        machine.note("id", game.userID());
        RemotePlayer(game.wire().serverUrl(), "Bob").challenge(game.userID());
        // The session runs out while the game is away.
        services::device().social->logOut();
        game.wait(1);
    });

    machine.run({.device = "android"}, [&](GameDriver& game) {
        EXPECT_TRUE(game.canTap("action=guest"));
        // With the session closed the game must not log in or fetch matches by itself; it waits
        // for the player to choose a button.
        EXPECT_TRUE(game.wire().sent("login").empty());
        EXPECT_TRUE(game.wire().sent("challengeData").empty());

        game.tap("action=facebook");
        game.wait(3);
        // Connecting again yields the same id, and that is what makes Bob's challenge show up in
        // the list.
        EXPECT_EQ(game.userID(), machine.recall("id"));
        if (game.shows("action=exit")) // the daily screen
            game.tap("action=exit");
        game.scrollTo("active/text=Bob");
    });
}

TEST(Login, AnUnreadableRecordIsSetAsideAndThePlayerStartsAfresh) {
    const TempFolder data;
    const auto file = services::playerFile(data.path(), "default");
    // The text breaks off after the first key, so it cannot be parsed as JSON. It has to be in
    // place before the game is built.
    ASSERT_TRUE(rt::writeFileAtomically(file, "{\"gameID\": "));

    const LogCapture log;
    GameDriver game({.data = data.path()});
    game.enterAsGuest("Alice");

    // One warning is expected for the bad record, no more.
    EXPECT_EQ(log.warnings.size(), 1);
    std::vector<std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        contents.push_back(rt::readFile(entry).value_or(""));
    // The folder must hold two files: the broken text unchanged and a new record with Alice in it.
    // Their order is left open because a directory iterator promises none, and a file that could
    // not be read would count as empty and match neither.
    EXPECT_THAT(contents, testing::UnorderedElementsAre("{\"gameID\": ", testing::HasSubstr("Alice")));
}

TEST(Login, AnEmailLoginTakesTheGuestOverAndResumesByItself) {
    Machine machine;
    machine.run({}, [](GameDriver& game) {
        game.enterAsGuest("Alice");
        const std::string guest = game.userID();
        RemotePlayer(game.wire().serverUrl(), "Bob").challenge(guest);

        // The address has two at signs on purpose: the name is what stands before the first,
        // "ali", while the whole address serves as the user id.
        enterEmail(game, "ali@home@example.com");
        const auto logins = game.wire().sent("login");
        ASSERT_EQ(logins.size(), 2);
        EXPECT_EQ(logins[1].at("userid"), "ali@home@example.com");
        // The guest's id goes along as the old one, tying the new account to the guest whom Bob
        // challenged.
        EXPECT_EQ(logins[1].at("oldid"), guest);
        EXPECT_EQ(logins[1].at("name"), "ali");
        EXPECT_EQ(logins[1].at("deviceID"), "email");
        EXPECT_TRUE(game.canTap("challenge"));
    });

    // Nothing is tapped before the login is read, so it was sent by the resumed game itself. The
    // old id is empty because there is no guest to take over this time.
    machine.run({}, [](GameDriver& game) {
        const auto logins = game.wire().sent("login");
        ASSERT_EQ(logins.size(), 1);
        EXPECT_EQ(logins[0].at("userid"), "ali@home@example.com");
        EXPECT_EQ(logins[0].at("oldid"), "");
        game.tap("action=exit");
        game.scrollTo("active/text=Bob");
    });
}

TEST(Login, AnEmailLoginThatFailsSaysSoAndKeepsTheGuestAsTheyWere) {
    GameDriver game;
    const std::string guest = game.userID();
    const zarn::UserInfo& user = game.controller().mUser();
    // The id type is copied when the lambda is made, while the user is looked at through a
    // reference. Later calls therefore compare the current state with the one before any attempt.
    const auto expectGuest = [&, idType = user.idType()] {
        EXPECT_EQ(game.userID(), guest);
        EXPECT_EQ(user.idType(), idType);
        EXPECT_EQ(user.name(), "");
        EXPECT_EQ(user.email(), "");
    };

    // An empty address must simply leave the player at the buttons.
    enterEmail(game, "");
    EXPECT_TRUE(game.canTap("action=guest"));

    PlayerAccount::getInstance().setEmailCheck([](const auto&) { return PlayerAccount::EmailVerdict::Refused; });
    enterEmail(game, "ali@example.com");
    EXPECT_TRUE(game.shows("failed"));
    EXPECT_FALSE(game.shows("action=guest"));
    // The failure message hides the buttons for a while and gives way to them by itself within a
    // second and a half.
    game.wait(1.5);
    EXPECT_FALSE(game.shows("failed"));
    EXPECT_TRUE(game.canTap("action=guest"));
    expectGuest();

    PlayerAccount::getInstance().setEmailCheck(
        [](const auto&) { return PlayerAccount::EmailVerdict::ConfirmationSent; });
    enterEmail(game, "ali@example.com");
    EXPECT_TRUE(game.shows("email confirmation"));
    EXPECT_TRUE(game.shows("connecting"));
    expectGuest();
    // A confirmation still to come is no login: the screen stays at connecting, and nothing may be
    // sent for the address yet.
    EXPECT_TRUE(game.wire().sent("login").empty());

    // Returning to the login screen and entering as a guest must still work, and that first login
    // may not carry the address from the attempts before.
    game.controller().showLogin();
    game.enterAsGuest();
    const auto logins = game.wire().sent("login");
    ASSERT_EQ(logins.size(), 1);
    EXPECT_THAT(logins[0].at("name"), MatchesRegex("Guest[0-9]+"));
    EXPECT_EQ(logins[0].at("email"), "");
}

TEST(Login, AFailedLoginReplyStillLeadsToTheList) {
    // The reply is a web page instead of the data the game expects. Entry must go on regardless,
    // with a profile that counts from zero.
    GameDriver game({.prepare = [](ServerWire& wire) { wire.answer("login", "<html>Bad Gateway</html>"); }});
    game.enterAsGuest("Alice");
    game.tap("action=profile");
    EXPECT_EQ(game.text("wins"), "Wins: 0");
}

TEST(Login, OnlyAPhoneRefreshesOnResumeAndOnlyWhereThatDisturbsNothing) {
    Machine machine;
    for (const std::string device : {"desktop", "ios"}) {
        // Each device gets a profile of its own, so both start with a new player.
        machine.run({.profile = device, .device = device}, [&](GameDriver& game) {
            game.suspendAndResume();
            game.waitFor("action=guest");
            game.enterAsGuest("Alice");
            EXPECT_EQ(game.wire().sent("login").at(0).at("platform"), device);
            // The suspension at the login screen must not have caused a second request for the
            // game data.
            EXPECT_EQ(game.wire().sent("gameData").size(), 1);

            const auto lists = [&] { return game.wire().sent("challengeData").size(); };
            // If two list requests had gone out so far, a resume at the list should make it three
            // on ios and leave it at two on the desktop.
            const std::size_t expected = lists() + (device == "ios" ? 1 : 0);
            game.suspendAndResume();
            EXPECT_EQ(lists(), expected);

            // With the picker open even the phone must not refresh, so the count stays where it
            // was.
            game.tap("challenge");
            game.suspendAndResume();
            game.waitFor("random");
            EXPECT_EQ(lists(), expected);
        });
    }
}

} // namespace
} // namespace support
