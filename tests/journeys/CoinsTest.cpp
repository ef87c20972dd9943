/*
 * Plays whole games against a scripted store, video ads and server, and checks how many coins the
 * player ends up with. script() sets how a purchase or a video turns out, a GameDriver then taps
 * through the screens, and the outcome is read from the labels, from the messages in wire() and
 * from the server's own count. Most cases run on phones; the rest cover power cuts on Android and
 * the desktop, where the shop stays shut. A Machine keeps its data from one run to the next, so a
 * test can look again after a restart.
 */
#include "engine/Menu2D/MenuImage2D.hpp"
#include "journeys/Phones.hpp"
#include "support/game/Fixtures.hpp"
#include "support/game/MatchSteps.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <nlohmann/json.hpp>

namespace support {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

// Makes the phone the parameter of the TEST_P cases: phone() gives the launch for it, and
// GetParam() compares as the device's name, as in the check for "android" below.
ON_EACH_PHONE(Coins);

TEST_P(Coins, APackIsCreditedOnceForEachPurchaseAndEndsTheMoreGamesPage) {
    Machine machine;
    machine.run(phone(), [&](GameDriver& game) {
        game.enterAsGuest();
        openShop(game);
        EXPECT_THAT(game.texts(), testing::IsSupersetOf({"Pocket Change", "500 Coins", "$0.99", "$1.99"}));
        // There is one badge fewer than there are packs, so a pack without a bonus must not show
        // an empty badge.
        EXPECT_EQ(game.findAll("bonus").size() + 1, game.findAll("item").size());

        game.tap("text=Coin Stack");
        // The purchase is still open, and the shop can't be left meanwhile. completePurchase is on
        // the wire before the wait that lets the store answer, so despite its name it is no proof
        // that anything was bought: the cancelled purchase in the next test sends it as well.
        EXPECT_FALSE(game.canTap("action=back"));
        EXPECT_THAT(game.wire().sent("completePurchase"), ElementsAre(Contains(Pair("name", "coins_1100"))));
        game.wait(3);
        // The starting 250 coins and the pack's 1,100.
        EXPECT_EQ(game.text("balance"), "1,350");
        EXPECT_THAT(game.wire().sent("startPurchase"), ElementsAre(Contains(Pair("name", "coins_1100"))));

        game.tap("text=Coin Stack");
        game.wait(3);
        game.tap("action=back");
        expectUsableList(game);
        EXPECT_EQ(logged("interstitial at shop"), 1);
    });
    // The same machine starts again, so a purchase that the first run left unsettled would be
    // credited a third time here. The server must still hold 250 + 2 * 1,100 = 2,450 after three
    // seconds.
    machine.run(phone(), [&](GameDriver& game) {
        game.enterAsGuest();
        game.wait(3);
        EXPECT_EQ(coinsAtServer(game), STARTING_COINS + 2 * 1100);
        EXPECT_EQ(game.shows("moregames"), GetParam() == std::string("android"));
        if (game.shows("moregames"))
            game.tap("moregames");
        EXPECT_EQ(logged("more-apps page"), 0);
    });
}

TEST_P(Coins, APurchaseThatIsCancelledOrFailsLateLeadsBackToTheShop) {
    GameDriver game(phone());
    game.enterAsGuest();
    openShop(game);
    // The store answers after 20 seconds: at 19 the spinner must still be on display, at 21 it
    // must be gone, whether the purchase was cancelled or failed.
    script().delaySeconds = 20;
    for (const Outcome outcome : {Outcome::Cancelled, Outcome::Fails}) {
        script().purchase = outcome;
        game.scrollTo("text=Golden Trophy");
        game.tap("text=Golden Trophy");
        game.wait(19);
        EXPECT_TRUE(game.controller().mShield.spinner()->parent());
        game.wait(2);
        EXPECT_FALSE(game.controller().mShield.spinner()->parent());
    }
    game.tap("action=back");
    expectUsableList(game);
    // One message for each attempt, though neither attempt paid.
    EXPECT_EQ(game.wire().sent("completePurchase").size(), 2U);
    EXPECT_EQ(coinsAtServer(game), STARTING_COINS);
}

TEST_P(Coins, OnlyAVideoThatIsRewardedPays) {
    GameDriver game(phone());
    game.enterAsGuest();
    // Success comes last and the total is read once: 250 + 25 = 275 holds only if the first two
    // videos paid nothing, and the single playAdColony shows that they were not reported either.
    for (const Outcome outcome : {Outcome::Cancelled, Outcome::Fails, Outcome::Succeeds}) {
        script().video = outcome;
        game.tap("freecoins");
        game.wait(2);
    }
    EXPECT_EQ(game.text("cointext"), "275");
    EXPECT_EQ(coinsAtServer(game), 275);
    EXPECT_THAT(game.wire().sent("playAdColony"), ElementsAre(Contains(Pair("coins", "25"))));
}

TEST_P(Coins, AVideoDuringAMatchKeepsTheCoinsCommittedToItsChoices) {
    GameDriver game(phone());
    game.enterAsGuest();
    enterMatch(game, "quickGame");
    customise(game, "Portugal", {"Shin Pads"});
    // What the two choices cost together. The label must show 250 - 80 = 170 now, and 195 once the
    // video has paid its 25.
    const int committed = 60 + 20;
    game.wait(0.6);
    EXPECT_EQ(game.text("cointext"), std::to_string(STARTING_COINS - committed));

    game.tap("freecoins");
    game.wait(2);
    EXPECT_EQ(game.text("cointext"), std::to_string(STARTING_COINS + 25 - committed));
    playTurn(game);
    game.wait(0.6);
    EXPECT_EQ(game.text("cointext"), std::to_string(STARTING_COINS + 25 - committed));
    // Playing the turn must not charge the choices again, so label and server both stand at 195.
    EXPECT_EQ(coinsAtServer(game), STARTING_COINS + 25 - committed);
}

TEST_P(Coins, APhoneWithoutAStoreKeepsTheShopShut) {
    // Set before the GameDriver is made, so that the game finds no store from its start.
    script().storeAvailable = false;
    GameDriver game(phone());
    game.enterAsGuest();
    game.wait(5);
    EXPECT_FALSE(game.canTap("xp/store"));
}

TEST(CoinsOnAndroid, APurchaseThatThePowerCutShortIsCreditedOnce) {
    const Launch android{.device = "android"};
    Machine machine;
    int expected = STARTING_COINS;
    // Cut before the game hears of the purchase, then after it is credited but before it is consumed.
    for (const double lifeSeconds : {0.0, 0.6}) {
        machine.run(android, [&](GameDriver& game) {
            game.enterAsGuest();
            openShop(game);
            game.tap("text=Pocket Change");
            game.wait(lifeSeconds);
            // In the first round the server still has 250, as the purchase was not heard of. In
            // the second it already went from 750 to 1,250 before the cut.
            EXPECT_EQ(coinsAtServer(game), lifeSeconds > 0 ? expected + 500 : expected);
            Machine::cutPower();
        });
        // The purchase counts from here on, whichever side of the cut it was credited on: the
        // restart must add the 500 in the first round and must not add them again in the second.
        expected += 500;
        machine.run(android, [&](GameDriver& game) {
            // Billing lists the purchase while nobody has logged in yet.
            game.wait(5);
            game.enterAsGuest();
            game.wait(5);
            EXPECT_EQ(coinsAtServer(game), expected);
            EXPECT_EQ(game.controller().userData().coins(), expected);
            expectUsableList(game);
        });
    }
}

TEST(CoinsOnTheDesktop, TheShopStaysShutAfterAMatch) {
    GameDriver game;
    game.enterAsGuest("Alice");
    game.wait(1);
    ASSERT_FALSE(game.canTap("xp/store"));

    // The match is made after the list has loaded, so the list is refreshed before the match is
    // opened from it.
    arrangeMatch(game, "Bob", Challenger::Rival, 1);
    pullToRefresh(game);
    enterMatch(game, "active");
    customise(game, "Portugal");
    playTurn(game);
    skipReplay(game);
    game.tap("action=endGame");
    game.tap("action=back");
    expectUsableList(game);
    EXPECT_FALSE(game.canTap("xp/store"));
}

TEST(CoinsOnTheDesktop, NoButtonTrapsThePlayerWhenTheGameDataComeLate) {
    // Held back before the game starts, so that the login is over and the list is up by the time
    // the data arrive.
    GameDriver game({.prepare = [](ServerWire& wire) { wire.hold("gameData"); }});
    game.enterAsGuest();
    game.wire().restore("gameData");
    game.waitUntil([&] { return bool(game.controller().gameData()); }, "the game data");
    game.wait(2);
    expectUsableList(game);
    EXPECT_FALSE(game.canTap("xp/store"));

    for (const char* button : {"freecoins", "moregames"}) {
        game.tap(button);
        expectUsableList(game);
    }
    // The data came in the player's first run, which shows no daily screen, not even at the next visit to the list.
    game.tap("action=help");
    game.tap("text=Close");
    expectUsableList(game);
    EXPECT_FALSE(game.controller().mDailyMenu);
    EXPECT_FALSE(game.canTap("xp/store"));
}

// A shop item as the server sends it. Its "data" is JSON packed into a string, hence the dump(),
// and the name doubles as the product's name in the store.
const auto coinPack = [](const char* name, bool offered, int bonus) {
    const rt::Json data{{"image", "store_coins_1"}, {"bonus", bonus}};
    return rt::Json{{"type", "system"}, {"subtype", "coins"},    {"name", name},
                    {"iapname", name},  {"mAvailable", offered}, {"data", data.dump()}};
};

TEST(CoinsOnTheDesktop, PacksThatTheServerOffersOpenNoShopWithoutAStore) {
    const rt::Json gameData{{"status", true}, {"items", {coinPack("Offered", true, 15)}}};
    GameDriver game({.prepare = [&](ServerWire& wire) { wire.answer("gameData", gameData.dump()); }});
    game.enterAsGuest();
    game.wait(1);
    EXPECT_FALSE(game.canTap("xp/store"));
}

TEST_P(Coins, TheShopListsWhatTheStoreSellsWithItsBadges) {
    // Both packs carry mAvailable false, yet one is listed: on a phone the store's knowledge of
    // the product decides, not the server's flag.
    script().unknownProducts = {"Withdrawn"};
    const rt::Json gameData{{"status", true},
                            {"items", {coinPack("Offered", false, 15), coinPack("Withdrawn", false, 0)}}};
    Launch launch = phone();
    // The lambda only refers to gameData, which therefore has to outlive the launch and the game.
    launch.prepare = [&](ServerWire& wire) { wire.answer("gameData", gameData.dump()); };
    GameDriver game(launch);
    game.enterAsGuest();
    openShop(game);

    EXPECT_TRUE(game.shows("text=Offered"));
    EXPECT_FALSE(game.shows("text=Withdrawn"));
    // A bonus of 15 picks the texture with 15 in its name.
    EXPECT_EQ(dynamic_cast<engine::MenuImage2D&>(*game.find("bonus")).mImage->texture(),
              game.controller().mAssetManager->getTexture("store_sale_15_prcnt"));
    game.tap("action=back");
    expectUsableList(game);
}

} // namespace
} // namespace support
