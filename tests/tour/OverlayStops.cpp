/*
 * Photographs the panels beside the match itself: profile, settings, shop, help, level-up, daily
 * and more games. Every walk enters as a guest, then reaches its panel by taps or, in the last
 * one, through the controller. The device chosen at launch matters, since connecting to the social
 * network works on "ios" but only brings up a notice on the desktop.
 */
#include "support/game/AccountSteps.hpp"
#include "tour/Tour.hpp"
#include "zarnchallenge/Menus/MoreGamesMenu.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

namespace support {

TEST_P(Tour, ProfileAndSettings) {
    GameDriver game(launch({.device = "ios"}));
    game.enterAsGuest("Alice");
    game.tap("action=profile");
    stop(game, "profile");
    game.type("nameinput", "Zoë Wąsowska-Müller de Ångström");
    stop(game, "profile-long-name");

    game.tap("action=settings");
    game.tap("music_check");
    stop(game, "settings");
    game.tap("action=facebook");
    game.wait(3);
    // Settings are opened again after the connection, because the second picture is of the same
    // panel in its connected state.
    game.tap("action=settings");
    stop(game, "settings-connected");
}

TEST_P(Tour, NoticeThatTheDesktopHasNoSocialNetwork) {
    GameDriver game(launch());
    game.enterAsGuest("Alice");
    game.tap("action=settings");
    game.tap("action=facebook");
    stop(game, "notice-no-facebook");
}

TEST_P(Tour, Shop) {
    GameDriver game(launch({.device = "android"}));
    game.enterAsGuest("Alice");
    openShop(game);
    stop(game, "shop");
    game.scrollTo("text=Golden Trophy");
    game.tap("text=Golden Trophy");
    stop(game, "shop-buying");
}

TEST_P(Tour, HelpAndLevelUp) {
    GameDriver game(launch());
    game.enterAsGuest("Alice");
    game.tap("action=help");
    stop(game, "help");
    // The win is arranged while the help panel is still open, and leaving the panel is what leads
    // to the level-up picture.
    winBehindTheScenes(game, 1);
    game.tap("action=exit");
    stop(game, "level-up");
}

TEST_P(Tour, Daily) {
    Machine machine;
    // This run only creates the guest. The daily pictures belong to later starts on the same
    // Machine, where a single tap on the guest button takes the place of enterAsGuest().
    machine.run(launch(), [](GameDriver& game) { game.enterAsGuest("Alice"); });
    for (const std::string device : {"desktop", "ios"}) {
        machine.run(launch({.device = device}), [&](GameDriver& game) {
            game.tap("action=guest");
            stop(game, "daily-" + device);
        });
    }
}

// No button leads to these as a rule.
TEST_P(Tour, EmptyShopAndMoreGames) {
    GameDriver game(launch());
    game.enterAsGuest("Alice");
    zarn::ZarnChallenge& controller = game.controller();
    controller.showShop();
    stop(game, "shop-empty");
    game.wait(3);

    // The shared_ptr is a temporary, so after this statement the menu lives on only through an
    // owner that add() gives it.
    std::make_shared<zarn::MoreGamesMenu>(&controller, controller.mAssetManager)->add();
    stop(game, "more-games");
}

} // namespace support
