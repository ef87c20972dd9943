/*
 * Simulates both stores on one price list and one scripted buyer. The iOS store keeps nothing
 * between calls, while Android billing holds an inventory that it writes to the phone's memory at
 * each change and reads back when constructed. A bought item stays there until consume has run its
 * time, and addStore installs the one store that fits the phone.
 */
#include "runtime/core/Text.hpp"
#include "services/simulated/Phone.hpp"

#include <algorithm>
#include <array>

namespace services::simulated {
namespace {

using Ids = std::vector<std::string>;

/// The stores know every product but those that the script denies. One whose id ends in a number, as "coins_500"
/// does, costs more as that number grows.
std::optional<Product> lookUp(const std::string& id) {
    struct Tier {
        double from;
        const char* price;
    };
    // Must stay in falling order, as the first tier that the size reaches wins: 2500 misses 10000
    // and 5000 and costs "$3.99", while 500 reaches none and costs "$0.99".
    static constexpr std::array<Tier, 4> TIERS{{{10000, "$19.99"}, {5000, "$9.99"}, {2000, "$3.99"}, {1000, "$1.99"}}};

    if (script().unknownProducts.contains(id))
        return {};
    // Takes the digits at the end, so "coins_500" gives 500. For an id of digits alone the search
    // finds nothing, and npos + 1 wraps to 0, which keeps the whole id.
    const double size = rt::parseNumber(id.substr(id.find_last_not_of("0123456789") + 1)).value_or(0);
    const auto* const tier = std::ranges::find_if(TIERS, [&](const Tier& each) { return size >= each.from; });
    return Product{id, tier != TIERS.end() ? tier->price : "$0.99"};
}

// An unknown product fails before the user is asked, so no purchase shows in the log.
Outcome askToBuy(const std::string& id) {
    const auto product = lookUp(id);
    if (!product)
        return Outcome::Fails;
    display("purchase of {} for {}", id, product->price);
    return script().purchase;
}

class Store : public IosStore {
public:
    bool isSupported() const override { return script().storeSupported; }
    bool isAvailable() const override { return script().storeAvailable; }

    void loadProductDetails(const Ids& productIds) override {
        Details details;
        for (const std::string& id : productIds) {
            if (const auto product = lookUp(id))
                details.valid.push_back(*product);
            else
                details.invalidIds.push_back(id);
        }
        later(this, [this, details] { announce(DETAILS_LOADED, details); });
    }

    void purchase(const std::string& productId) override {
        // askToBuy runs while the capture is built, so the user decides now and only the answer
        // waits.
        later(this, [this, productId, outcome = askToBuy(productId)] {
            if (outcome == Outcome::Fails)
                announce(PURCHASE_FAILED, "the payment was declined");
            else
                announce(outcome == Outcome::Succeeds ? PURCHASE_SUCCEEDED : PURCHASE_CANCELLED, productId);
        });
    }
};

class Billing : public AndroidBilling {
public:
    explicit Billing(const Phone& phone) : mPhone(phone) {
        // Reads the lines that remember wrote. The cut is at the first blank, so the order id may
        // be empty but must hold no blank: " coins_500" is that item without an order. Pieces
        // without a blank are skipped.
        for (const std::string& line : rt::split(phone.memory.get("inventory"), '\n'))
            if (const auto blank = line.find(' '); blank != std::string::npos)
                mOwned.push_back({.itemId = line.substr(blank + 1), .orderId = line.substr(0, blank)});
    }

    bool isSupported() const override { return script().storeSupported; }

    void start(const std::string& /*publicKey*/) override {
        later(this, [this] { announce(script().storeAvailable ? READY : NOT_SUPPORTED); });
    }

    void loadItemDetails(const Ids& itemIds) override {
        std::vector<Product> products;
        // Unknown items are simply missing from the answer; this store has no list of invalid ids.
        for (const std::string& id : itemIds)
            if (const auto product = lookUp(id))
                products.push_back(*product);
        answerQuery(DETAILS_LOADED, products, DETAILS_FAILED);
    }

    void loadInventory() override { answerQuery(INVENTORY_LOADED, mOwned, INVENTORY_FAILED); }

    void purchase(const std::string& itemId) override {
        // Requests are served in order, so the same item can be bought while its consumption is under way.
        if (mConsuming.contains(itemId))
            finishConsuming(itemId);

        // Taken after the consumption above is finished, which may just have removed the item.
        const bool owned = std::ranges::count(mOwned, itemId, &Purchase::itemId) > 0;
        // An owned item fails without asking the user. A cancelled purchase ends in the same
        // notice as a failed one.
        if (owned || askToBuy(itemId) != Outcome::Succeeds) {
            later(this, [this, owned] { announce(PURCHASE_FAILED, owned ? "already owned" : "not bought"); });
            return;
        }
        // The money is taken now, whether or not the game lives to hear of it.
        const Purchase bought{itemId, script().ordersHaveIds
                                          ? fmt::format("{}-{}", mPhone.uniqueText("order", 8), mPhone.count("orders"))
                                          : std::string()};
        mOwned.push_back(bought);
        remember();
        later(this, [this, bought] { announce(PURCHASE_SUCCEEDED, {bought}); });
    }

    void consume(const std::string& itemId) override {
        // A second request for the same item keeps the first timer, so it does not prolong the
        // wait.
        if (!mConsuming.contains(itemId))
            mConsuming[itemId] =
                rt::Clock::get().after(script().consumeSeconds, this, [this, itemId] { finishConsuming(itemId); });
    }

private:
    // Copies the value into the delayed call, so an inventory is the one from the time of the
    // request, even if an item is consumed before it arrives.
    template <class Value>
    void answerQuery(NoticeType<Value> loaded, const Value& value, NoticeType<std::string> failed) {
        if (script().storeQueriesFail)
            later(this, [this, failed] { announce(failed, "the store cannot be reached"); });
        else
            later(this, [this, loaded, value] { announce(loaded, value); });
    }

    // Needs an entry for the item in mConsuming, since extracting a missing one gives no timer. It
    // runs when the timer fires, or early from purchase; cancelling then keeps the old timer from
    // consuming the item bought next.
    void finishConsuming(const std::string& itemId) {
        rt::Clock::get().cancel(mConsuming.extract(itemId).mapped());
        if (std::erase_if(mOwned, [&](const Purchase& each) { return each.itemId == itemId; }) > 0)
            display("consumed {}", itemId);
        remember();
    }

    // Rewrites the whole list, so it has to follow each change to mOwned. Consumptions under way
    // are not stored: an item whose timer has not fired is still owned in the next run.
    void remember() const {
        std::string lines;
        for (const Purchase& each : mOwned)
            lines += each.orderId + ' ' + each.itemId + '\n';
        mPhone.memory.set("inventory", lines);
    }

    Phone mPhone;
    Purchases mOwned;
    // Items being consumed, each with the timer that will finish it; they stay in mOwned until
    // then.
    std::map<std::string, rt::TimerId> mConsuming;
};

} // namespace

void addStore(Device& device, const Phone& phone) {
    // The other platform's member is left as it was.
    if (phone.kind == DeviceKind::Ios)
        device.iosStore = std::make_unique<Store>();
    else
        device.billing = std::make_unique<Billing>(phone);
}

} // namespace services::simulated
