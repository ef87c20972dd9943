/*
 * Runs the store adapter through purchases, price queries and restarts on simulated phones.
 * start() stands for a new run: it installs the device over the same folder and builds a new
 * adapter, while the credited items, the counters and the log carry on. That is what lets the
 * tests see whether a purchase cut off in one run is credited in a later one, and credited once.
 */
#include "PhoneTest.hpp"
#include "mobile/mobileIAP.hpp"

namespace mobile {
namespace {

struct Store : PhoneTest {
    /// A new run of the game on the same phone.
    void start(DeviceKind kind) {
        switchOn(kind);
        store = std::make_unique<mobileIAP>();
        store->createIAP();
        // Prices are emptied for each run, so a price seen afterwards was delivered by this run's
        // queries.
        prices.assign(names.size(), "");
        // The answer tells the adapter whether the game took the item. After a refusal the
        // purchase stays with the store and can be offered again.
        const auto credit = [this](const StoreItem& item) {
            if (canCredit)
                credited.push_back(item.iapname);
            return canCredit;
        };
        store->initIAP([this] { return items(); }, [this] { ++loads; }, credit, [this] { ++failures; });
        wait();
    }

    std::vector<StoreItem> items() {
        std::vector<StoreItem> list;
        for (std::size_t i = 0; i < names.size(); ++i)
            list.push_back({names[i], i, [this, i](const std::string& price) { prices[i] = price; }});
        return list;
    }

    std::unique_ptr<mobileIAP> store;
    std::vector<std::string> names{"coins_500", "coins_5000"};
    std::vector<std::string> prices;
    std::vector<std::string> credited;
    bool canCredit = true;
    int loads = 0;
    int failures = 0;
};

TEST_F(Store, PricesGoToEveryNamesakeOnIosAndToTheFirstOnAndroid) {
    // The list holds a name twice, an empty one and one that the store does not know. The last two
    // get no price, and the unknown one alone is reported as invalid.
    names = {"coins_500", "", "gone", "coins_500"};
    script().unknownProducts = {"gone"};
    start(DeviceKind::Ios);
    EXPECT_THAT(prices, ElementsAre("$0.99", "", "", "$0.99"));
    EXPECT_THAT(logged("[ERR]"), ElementsAre("[ERR]: invalid product ids:gone"));
    start(DeviceKind::Android);
    EXPECT_THAT(prices, ElementsAre("$0.99", "", "", ""));
    EXPECT_EQ(loads, 2);
}

TEST_F(Store, OnePurchaseRunsAtATimeAndEveryEndingMakesWayForTheNext) {
    for (const DeviceKind kind : {DeviceKind::Ios, DeviceKind::Android}) {
        start(kind);
        EXPECT_FALSE(store->buyItem("unheard of"));
        for (const Outcome outcome : {Outcome::Cancelled, Outcome::Fails, Outcome::Succeeds, Outcome::Succeeds}) {
            script().purchase = outcome;
            EXPECT_TRUE(store->buyItem("coins_500"));
            // The first purchase is still running, so a second is refused, even for another item.
            // After 0.4 seconds the first must have ended, or the next round's purchase would be
            // refused too.
            EXPECT_FALSE(store->buyItem("coins_5000"));
            wait(0.4);
        }
        wait();
        // A cancelled purchase counts as a failure just as a failed one does, hence two. Taking
        // the values out resets them for the other kind of phone.
        EXPECT_EQ(std::exchange(failures, 0), 2);
        EXPECT_THAT(std::exchange(credited, {}), ElementsAre("coins_500", "coins_500"));
    }
}

TEST_F(Store, AStoreThatCannotAnswerStartsNoPurchase) {
    for (const DeviceKind kind : {DeviceKind::Desktop, DeviceKind::Ios, DeviceKind::Android}) {
        for (const bool supported : {false, true}) {
            // Assigning a whole new script also puts its other settings back to their defaults.
            script() = {.storeSupported = supported, .storeAvailable = false};
            start(kind);
            EXPECT_FALSE(store->buyItem("coins_500"));
        }
    }
    EXPECT_EQ(loads, 0);
}

TEST_F(Store, FailedQueriesAreOnlyLogged) {
    script().storeQueriesFail = true;
    start(DeviceKind::Android);
    // The inventory and the details are asked for separately, and each failure leaves its own
    // line. Neither counts as a load.
    EXPECT_THAT(logged("Something went wrong"), ElementsAre(HasSubstr("inventory: the"), HasSubstr("details: the")));
    EXPECT_EQ(loads, 0);
}

TEST_F(Store, APurchaseIsCreditedOnceWheneverTheRunEndsWithOrWithoutAnOrderId) {
    for (const bool hasOrderId : {true, false}) {
        script().ordersHaveIds = hasOrderId;
        // The run lasts for different parts of a purchase, from 0 seconds, where it ends before
        // any reply, to 3, where there is time to finish.
        for (const double lifeSeconds : {0.0, 0.4, 0.8, 3.0}) {
            SCOPED_TRACE(testing::Message() << "order id " << hasOrderId << ", run of " << lifeSeconds << " s");
            start(DeviceKind::Android);
            store->buyItem("coins_500");
            wait(lifeSeconds);
            // The first restart picks up whatever the cut-off run left unfinished. The second
            // shows that nothing is credited or consumed again.
            start(DeviceKind::Android);
            start(DeviceKind::Android);
            EXPECT_THAT(std::exchange(credited, {}), ElementsAre("coins_500"));
            EXPECT_EQ(logged("consumed").size(), 1U);
            log.lines.clear();
        }
    }
}

// Without an order id two purchases of one item look alike, so the second must not be taken for a
// repeat of the first. The cancelled one in between adds nothing.
TEST_F(Store, EachPurchaseOfAnItemWithoutAnOrderIdIsCredited) {
    script().ordersHaveIds = false;
    start(DeviceKind::Android);
    for (const Outcome outcome : {Outcome::Succeeds, Outcome::Cancelled, Outcome::Succeeds}) {
        script().purchase = outcome;
        store->buyItem("coins_500");
        wait();
    }
    // Bought again, and the run ends before the game hears of it.
    script().purchase = Outcome::Succeeds;
    // With no wait after it, this purchase is left to the next run. It is the third to be
    // credited, and the last restart adds no fourth.
    store->buyItem("coins_500");
    start(DeviceKind::Android);
    start(DeviceKind::Android);
    EXPECT_THAT(credited, ElementsAre("coins_500", "coins_500", "coins_500"));
    EXPECT_EQ(logged("consumed").size(), 3U);
}

TEST_F(Store, WhatCannotBeCreditedIsKeptUnlessItIsTheTestProduct) {
    canCredit = false;
    start(DeviceKind::Android);
    store->buyItem("coins_500");
    // Bought through the device's billing, not through the adapter's buyItem. The test product is
    // consumed although the game refused it, while coins_500 is kept.
    services::device().billing->purchase("android.test.purchased");
    wait();
    EXPECT_THAT(logged("consumed"), ElementsAre(HasSubstr("android.test.purchased")));

    canCredit = true;
    // The kept purchase is offered again within the same run, and this time the game accepts it.
    store->restorePurchases();
    wait();
    EXPECT_THAT(credited, ElementsAre("coins_500"));
}

} // namespace
} // namespace mobile
