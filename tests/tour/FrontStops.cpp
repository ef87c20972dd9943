// The challenge list, the opponent picker and the challenge screen.
#include "support/game/Fixtures.hpp"
#include "tour/Tour.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

namespace support {
namespace {

constexpr const char* LONG_NAME = "Maximiliano Wolfgang von Übel";
constexpr const char* WIDEST_NAME = "WWWWWWWWWWMMMMMMMMMMWWWWWWWWWW";
// Well-formed JSON that reports failure, so the game has to handle a refusal rather than a broken
// transfer.
constexpr const char* REFUSAL = R"({"status":false})";

// One game is carried from a new player's list to a full one, so the first picture has to be taken
// before any match is arranged. The six matches differ in challenger and number of turns, and two
// of them are whole matches for the completed part at the end.
TEST_P(Tour, ChallengeList) {
    GameDriver game(launch());
    game.enterAsGuest("Zoë");
    game.wait(1);
    stop(game, "list-new-player");

    arrangeMatch(game, "Björn Åkesson", Challenger::Rival, 3);
    arrangeMatch(game, LONG_NAME, Challenger::User, 2);
    arrangeMatch(game, "Chloé", Challenger::User, 1);
    arrangeMatch(game, "Łukasz", Challenger::User, 5);
    arrangeMatch(game, "Amara", Challenger::Rival, WHOLE_MATCH);
    arrangeMatch(game, WIDEST_NAME, Challenger::Rival, WHOLE_MATCH);
    pullToRefresh(game);
    // This button is not certain to be there after the refresh, so it is tapped only when shown.
    if (game.shows("action=exit"))
        game.tap("action=exit");
    game.wait(1);
    stop(game, "list-your-turn");

    game.scrollTo("facebook");
    game.wait(1);
    stop(game, "list-suggestion");
    game.scrollTo("active/text=Chloé");
    game.tap("active/text=Chloé");
    game.wait(1);
    stop(game, "list-their-turn");
    game.scrollTo("gameInfo");
    game.wait(1);
    stop(game, "list-completed");
}

TEST_P(Tour, ChallengeListInTrouble) {
    GameDriver game(launch());
    game.enterAsGuest("Zoë");
    // Loading first: once a list has failed, its error panel stays while it asks again.
    game.wire().hold("challengeData");
    // The hold is set before the refresh, so the request made here is the one held back, and the
    // spinner is waited for before the picture. restore() then lets the list arrive, which the
    // error picture below needs as its starting point.
    pullToRefresh(game);
    game.waitFor("spinner");
    stop(game, "list-loading");
    game.wire().restore("challengeData");
    game.waitFor("list");
    game.wire().answer("challengeData", REFUSAL);
    pullToRefresh(game);
    stop(game, "list-error");
}

TEST_P(Tour, OpponentPicker) {
    GameDriver game(launch());
    const RemotePlayer stranger(game.wire().serverUrl(), LONG_NAME);
    game.enterAsGuest("Zoë");
    openPicker(game);
    game.wait(1);
    stop(game, "picker");
    // The search text differs from the "Übel" in the stranger's name only in the case of its first
    // letter, which is not ASCII, so the match depends on more than ASCII case folding.
    game.type("input", "übel");
    stop(game, "picker-search");
    game.type("input", "Quentin");
    stop(game, "picker-nobody");

    // This answer claims success but carries no game, which is a different failure from the plain
    // refusal given to "quickgame" below. The first error panel has to be closed before the second
    // button can be tapped.
    game.wire().answer("randomGame", R"({"status":true})");
    game.tap("random");
    stop(game, "challenge-random-error");
    game.tap("action=error");
    game.wire().answer("quickgame", REFUSAL);
    game.tap("quickGame");
    stop(game, "challenge-error");
}

TEST_P(Tour, OpponentPickerWithFriends) {
    // The desktop has no social network to connect to, so this walk launches as an Android device.
    GameDriver game(launch({.device = "android"}));
    game.enterAsGuest("Zoë");
    game.scrollTo("facebook");
    game.tap("facebook");
    game.wait(3);
    openPicker(game);
    game.scrollTo("facebookinvite");
    game.wait(1);
    stop(game, "picker-invite");
}

TEST_P(Tour, ChallengeScreen) {
    GameDriver game(launch());
    game.enterAsGuest("Zoë");
    const std::string id = arrangeMatch(game, LONG_NAME, Challenger::User, 4);
    pullToRefresh(game);
    openChallenge(game, "active");
    game.wait(0.45);
    stop(game, "challenge-ready");

    // The controller is told directly to show each outcome, so no match has to be played for these
    // pictures. Each wait for "action=playnext" makes sure that the panel is up before it is
    // saved.
    game.controller().showChallengeSent();
    game.waitFor("action=playnext");
    stop(game, "challenge-sent");
    game.controller().showChallengeUpdate();
    game.waitFor("action=playnext");
    stop(game, "challenge-updated");

    // Given the game's own user ID, this remote player acts on the server as the same account as
    // the guest.
    RemotePlayer user(game.wire().serverUrl(), "Zoë", game.userID());
    user.playTurn(id);
    RemotePlayer(game.wire().serverUrl(), LONG_NAME).playTurn(id);
    // Both turns were played on the server without the game knowing, so the fresh challenge has to
    // be handed to the controller before it shows the completed state.
    game.controller().setGameChallengeData(user.send("challengeinfo", {{"challengeID", id}}).challenge());
    game.controller().showChallengeComplete();
    game.waitFor("action=playnext");
    stop(game, "challenge-over");
}

} // namespace
} // namespace support
