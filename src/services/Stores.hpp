// The two stores that sell coin packs for real money.
#pragma once

#include "services/Service.hpp"

#include <string>
#include <vector>

namespace services {

struct Product {
    std::string id;
    /// In the buyer's currency, ready to show.
    std::string price;
};

class IosStore : public Service {
public:
    struct Details {
        std::vector<Product> valid;
        std::vector<std::string> invalidIds;
    };

    static constexpr NoticeType<Details> DETAILS_LOADED{"detailsLoaded"};
    /// These two carry the product's id.
    static constexpr NoticeType<std::string> PURCHASE_SUCCEEDED{"purchaseSucceeded"};
    static constexpr NoticeType<std::string> PURCHASE_CANCELLED{"purchaseCancelled"};
    /// Carries the store's error text.
    static constexpr NoticeType<std::string> PURCHASE_FAILED{"purchaseFailed"};

    [[nodiscard]] virtual bool isSupported() const = 0;
    /// False when purchases are switched off on the device.
    [[nodiscard]] virtual bool isAvailable() const = 0;

    virtual void loadProductDetails(const std::vector<std::string>& productIds) = 0;
    virtual void purchase(const std::string& productId) = 0;
};

/// A purchase stays in the user's inventory, and its product cannot be bought again, until it is consumed.
class AndroidBilling : public Service {
public:
    struct Purchase {
        std::string itemId;
        /// Tells this purchase from every other of the same item.
        std::string orderId;
    };
    using Purchases = std::vector<Purchase>;

    static constexpr SignalType READY{"ready"};
    static constexpr SignalType NOT_SUPPORTED{"notSupported"};
    static constexpr NoticeType<std::vector<Product>> DETAILS_LOADED{"detailsLoaded"};
    /// May still list a purchase whose consumption is under way.
    static constexpr NoticeType<Purchases> INVENTORY_LOADED{"inventoryLoaded"};
    static constexpr NoticeType<Purchases> PURCHASE_SUCCEEDED{"purchaseSucceeded"};
    /// These carry billing's error text. A cancelled purchase counts as failed.
    static constexpr NoticeType<std::string> DETAILS_FAILED{"detailsFailed"};
    static constexpr NoticeType<std::string> INVENTORY_FAILED{"inventoryFailed"};
    static constexpr NoticeType<std::string> PURCHASE_FAILED{"purchaseFailed"};

    [[nodiscard]] virtual bool isSupported() const = 0;

    virtual void start(const std::string& publicKey) = 0;
    virtual void loadItemDetails(const std::vector<std::string>& itemIds) = 0;
    virtual void loadInventory() = 0;
    virtual void purchase(const std::string& itemId) = 0;
    virtual void consume(const std::string& itemId) = 0;
};

} // namespace services
