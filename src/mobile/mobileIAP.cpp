/*
 * Holds what both stores share: choosing one, waiting until it is ready, and letting one purchase
 * through at a time. initIAP polls until createIAP has brought a store up, then keeps the
 * callbacks and asks for prices. buyItem sets mIsPurchasing, and the store's handlers clear it
 * when the purchase ends.
 */
#include "mobile/mobileIAP.hpp"

#include "mobile/platform.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Immortal.hpp"
#include "services/Device.hpp"

namespace mobile {

mobileIAP& mobileIAP::getInstance() {
    static rt::Immortal<mobileIAP> instance;
    return *instance;
}

void mobileIAP::createIAP() {
    mIsInitialised = false;
    mHasFailed = false;
    if (platform::isOnIOS() && services::device().iosStore->isSupported())
        createIos();
    else if (platform::isOnAndroid() && services::device().billing->isSupported())
        createAndroid();
    else
        mHasFailed = true;
}

void mobileIAP::initIAP(GetStoreItems getStoreItems, Notify itemsLoaded, PurchaseOk purchaseOk, Notify purchaseFailed) {
    if (mHasFailed)
        return;
    // Each round starts again from the top, so a failure reported meanwhile ends the polling. A
    // store that is ready after 0.6 seconds is noticed by the third retry, at about 0.75.
    if (!mIsInitialised) {
        rt::Clock::get().after(POLL_SECONDS, this,
                               [=, this] { initIAP(getStoreItems, itemsLoaded, purchaseOk, purchaseFailed); });
        return;
    }
    mGetStoreItems = std::move(getStoreItems);
    mItemsLoaded = std::move(itemsLoaded);
    mPurchaseOk = std::move(purchaseOk);
    mPurchaseFailed = std::move(purchaseFailed);

    if (mStore)
        mStore->loadProductDetails(productNames());
    else if (mBilling)
        loadAndroidItems();
}

std::optional<StoreItem> mobileIAP::buyItem(const std::string& name) {
    const auto items = itemsNamed(name);
    // A store that nobody is observing would never end the purchase.
    if (mIsPurchasing || items.empty() || !hasStore())
        return {};

    // Set before the store is called; otherwise an answer given at once would clear the flag first
    // and leave it stuck on.
    mIsPurchasing = true;
    if (mStore)
        mStore->purchase(name);
    else
        buyOnAndroid(name);
    return items.front();
}

std::vector<StoreItem> mobileIAP::itemsNamed(const std::string& name) const {
    if (!mGetStoreItems || name.empty())
        return {};
    auto items = mGetStoreItems();
    std::erase_if(items, [&](const StoreItem& item) { return item.iapname != name; });
    return items;
}

std::vector<std::string> mobileIAP::productNames() const {
    std::vector<std::string> names;
    for (const StoreItem& item : mGetStoreItems())
        if (!item.iapname.empty())
            names.push_back(item.iapname);
    return names;
}

// The flag is cleared before the callback runs, so the callback may start another purchase.
void mobileIAP::failPurchase() {
    mIsPurchasing = false;
    if (mPurchaseFailed)
        mPurchaseFailed();
}

} // namespace mobile
