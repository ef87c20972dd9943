// Connects the coin shop to the iOS store or Android billing: fetches prices, runs one purchase at a time, and
// consumes an Android purchase once it has been credited.
#pragma once

#include "services/Stores.hpp"

#include <functional>
#include <optional>

namespace mobile {

/// What the adapter needs of an item of the game data.
struct StoreItem {
    std::string iapname;
    /// Its place in the list that it came in.
    std::size_t position = 0;
    /// Writes the store's price into the item and makes it available.
    std::function<void(const std::string& price)> putOnOffer;
};

class mobileIAP : public rt::Owner {
public:
    using GetStoreItems = std::function<std::vector<StoreItem>()>;
    /// Answers true once it has credited the item.
    using PurchaseOk = std::function<bool(const StoreItem&)>;
    using Notify = std::function<void()>;

    static constexpr double POLL_SECONDS = 0.25;
    static constexpr double DETAILS_DELAY_SECONDS = 0.5;

    [[nodiscard]] static mobileIAP& getInstance();

    void initAndroidIAB(const std::string& androidKey) { mAndroidKey = androidKey; }
    void createIAP();
    /// Waits for the store, then loads the prices and, on Android, credits what was bought but never consumed.
    /// Gives up where there is no store.
    void initIAP(GetStoreItems getStoreItems, Notify itemsLoaded, PurchaseOk purchaseOk, Notify purchaseFailed);
    /// Offers Android's unconsumed purchases for crediting once more.
    void restorePurchases();

    /// The item when a purchase has started. One of the two purchase callbacks will then follow.
    std::optional<StoreItem> buyItem(const std::string& name);
    /// A store is ready to sell, and this adapter hears how its purchases end.
    [[nodiscard]] bool hasStore() const { return mStore || mBilling; }

    bool mIsPurchasing = false;

private:
    using Purchase = services::AndroidBilling::Purchase;

    [[nodiscard]] std::vector<StoreItem> itemsNamed(const std::string& name) const;
    [[nodiscard]] std::vector<std::string> productNames() const;
    void failPurchase();

    void createIos();
    void onIosDetails(const services::IosStore::Details& details);
    void onIosPurchase(const std::string& productId);

    void createAndroid();
    void onBillingReady();
    void loadAndroidItems();
    void onAndroidDetails(const std::vector<services::Product>& products);
    void buyOnAndroid(const std::string& name);
    void failAndroidPurchase();
    void onAndroidPurchase(const std::vector<Purchase>& purchases);
    void settle(const Purchase& purchase);

    /// At most one is set: the store whose events are being observed.
    rt::Weak<services::IosStore> mStore;
    rt::Weak<services::AndroidBilling> mBilling;

    std::string mAndroidKey;
    GetStoreItems mGetStoreItems;
    Notify mItemsLoaded;
    PurchaseOk mPurchaseOk;
    Notify mPurchaseFailed;
    bool mIsInitialised = false;
    bool mHasFailed = false;
    /// The item of the Android purchase under way, when an earlier purchase of it went by the item and was credited.
    std::string mReleasedItem;
};

} // namespace mobile
