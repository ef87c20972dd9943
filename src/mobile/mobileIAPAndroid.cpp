#include "mobile/mobileIAP.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "services/Device.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace mobile {
namespace {

using services::AndroidBilling;

constexpr std::string_view TEST_PRODUCT = "android.test.purchased";

// Billing lists a purchase until its consumption is through, which may be in a later run. So the device remembers
// the latest orders that were credited, far more of them than can be waiting at once.
constexpr const char* CREDITED_ORDERS = "creditedOrders";
constexpr std::size_t ORDERS_REMEMBERED = 50;

std::vector<std::string> creditedOrders() {
    auto orders = rt::split(services::device().preferences->get(CREDITED_ORDERS), '\n');
    std::erase(orders, "");
    return orders;
}

void storeCredited(const std::vector<std::string>& orders) {
    services::device().preferences->set(CREDITED_ORDERS, fmt::to_string(fmt::join(orders, "\n")));
}

void rememberCredited(const std::string& order) {
    auto orders = creditedOrders();
    orders.insert(orders.begin(), order);
    orders.resize(std::min(orders.size(), ORDERS_REMEMBERED));
    storeCredited(orders);
}

/// Whether it was remembered.
bool forgetCredited(const std::string& order) {
    auto orders = creditedOrders();
    const bool wasKnown = std::erase(orders, order) > 0;
    storeCredited(orders);
    return wasKnown;
}

// Some purchases, such as test purchases, come without an order id. Billing lists an item at most once, from its
// purchase to its consumption, so such a purchase goes by its item until that item is bought again.
std::string orderOf(const std::string& itemId) {
    return "item:" + itemId;
}

std::string orderOf(const services::AndroidBilling::Purchase& purchase) {
    return purchase.orderId.empty() ? orderOf(purchase.itemId) : purchase.orderId;
}

} // namespace

void mobileIAP::createAndroid() {
    AndroidBilling& billing = *services::device().billing;
    billing.addEventListener(AndroidBilling::READY, this, &mobileIAP::onBillingReady);
    billing.addEventListener(AndroidBilling::NOT_SUPPORTED, this, [this] {
        rt::log::debug("sorry, in app billing won't work on this phone!");
        mHasFailed = true;
    });
    billing.start(mAndroidKey);
}

void mobileIAP::onBillingReady() {
    mIsInitialised = true;
    rt::log::debug("Android IAB Ready");

    mBilling = services::device().billing.get();
    mBilling->observe(AndroidBilling::DETAILS_LOADED, this, &mobileIAP::onAndroidDetails);
    mBilling->observe(AndroidBilling::PURCHASE_SUCCEEDED, this, &mobileIAP::onAndroidPurchase);
    mBilling->addEventListener(AndroidBilling::PURCHASE_FAILED, this, &mobileIAP::failAndroidPurchase);
    mBilling->addEventListener(AndroidBilling::INVENTORY_LOADED, this, [this](const auto& owned) {
        for (const Purchase& purchase : owned.value)
            settle(purchase);
    });
    mBilling->addEventListener(AndroidBilling::DETAILS_FAILED, this, [](const auto& error) {
        rt::log::debug("Something went wrong loading details: {}", error.value);
    });
    mBilling->addEventListener(AndroidBilling::INVENTORY_FAILED, this, [](const auto& error) {
        rt::log::debug("Something went wrong loading inventory: {}", error.value);
    });
}

void mobileIAP::loadAndroidItems() {
    rt::log::debug("Android Load Items");
    restorePurchases();
    rt::Clock::get().after(DETAILS_DELAY_SECONDS, this, [this, names = productNames()] {
        if (mBilling)
            mBilling->loadItemDetails(names);
    });
}

void mobileIAP::restorePurchases() {
    if (mBilling)
        mBilling->loadInventory();
}

void mobileIAP::onAndroidDetails(const std::vector<services::Product>& products) {
    rt::log::debug("Android Item Details");
    for (const services::Product& product : products) {
        rt::log::debug("item id:{} price:{}", product.id, product.price);
        if (const auto items = itemsNamed(product.id); !items.empty())
            items.front().putOnOffer(product.price);
    }
    if (mItemsLoaded)
        mItemsLoaded();
}

void mobileIAP::buyOnAndroid(const std::string& name) {
    // Billing sells the item only once its last purchase has been consumed, so this one is new, though it may have no
    // order id to tell it by. Should billing refuse, the last one is still listed and stays credited.
    mReleasedItem = forgetCredited(orderOf(name)) ? name : std::string();
    mBilling->purchase(name);
}

void mobileIAP::failAndroidPurchase() {
    if (!mReleasedItem.empty())
        rememberCredited(orderOf(std::exchange(mReleasedItem, {})));
    failPurchase();
}

void mobileIAP::onAndroidPurchase(const std::vector<Purchase>& purchases) {
    if (purchases.empty()) {
        failAndroidPurchase();
    } else {
        mReleasedItem.clear();
        settle(purchases.front());
        mIsPurchasing = false;
    }
    restorePurchases();
}

void mobileIAP::settle(const Purchase& purchase) {
    const std::string order = orderOf(purchase);
    bool credited = std::ranges::count(creditedOrders(), order) > 0;
    if (!credited) {
        for (const StoreItem& item : itemsNamed(purchase.itemId))
            credited = mPurchaseOk(item) || credited;
        if (credited)
            rememberCredited(order);
    }
    if (credited || purchase.itemId == TEST_PRODUCT)
        mBilling->consume(purchase.itemId);
}

} // namespace mobile
