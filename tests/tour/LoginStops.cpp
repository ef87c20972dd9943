/*
 * Photographs the start of the game and the panels of its login screen. One walk launches without
 * waiting for the login, so that the loading bar can be caught, and then follows the buttons to
 * the guest's name. The other calls the login menu's methods directly, one panel after another.
 */
#include "tour/Tour.hpp"
#include "zarnchallenge/Menus/LoginMenu.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

namespace support {

TEST_P(Tour, FirstStart) {
    GameDriver game(launch({.waitForLogin = false}));
    game.waitFor("loadingBar");
    game.settle();
    stop(game, "loading");

    game.waitFor("action=guest");
    stop(game, "login");

    game.tap("action=guest");
    stop(game, "welcome");
    game.type("nameinput", "Wolfeschlegelsteinhausen Senior", false);
    stop(game, "welcome-long-name");
}

// No button leads to these, or none does on the desktop.
TEST_P(Tour, LoginPanels) {
    GameDriver game(launch());
    zarn::LoginMenu& login = *game.controller().mLoginMenu;

    login.displayConnecting();
    stop(game, "login-connecting");
    login.showEmailConfirmation();
    stop(game, "login-email-confirmation");
    login.showConnectionFailed();
    stop(game, "login-failed");
    login.displayNetworkIssue();
    stop(game, "login-network");
    // The plain login is put back after the network panel, so that the email box opens over it.
    login.displayLogin();
    login.displayEmailBox();
    stop(game, "login-email");
}

} // namespace support
