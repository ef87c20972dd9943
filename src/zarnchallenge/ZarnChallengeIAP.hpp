// Offers the game data's coin packs for sale through the device's store, and credits them on the game server.
#pragma once

#include "runtime/core/Owner.hpp"
#include "zarnchallenge/Data/Item.hpp"

#include <vector>

namespace zarn {

class ZarnChallengeIAP : public rt::Owner {
public:
    [[nodiscard]] static ZarnChallengeIAP& getInstance();

    void initAndroidIAB(const std::string& androidKey);
    void createIAP();
    /// For when the game data have arrived.
    void initIAP();

    /// Both in the game data's order, and empty without game data. The active packs are those on offer.
    [[nodiscard]] std::vector<Item> getStoreItems() const;
    [[nodiscard]] std::vector<Item> getActvieStoreItems() const;
    /// The shop has something to show: packs on sale, and a store that sells them.
    [[nodiscard]] bool isStoreOpen() const;
    /// The footer's store button by that rule, and shut while a match has the footer. For whenever that may change:
    /// the footer is made, a match ends, the game data or the store's prices arrive.
    void updateStoreButton() const;
    void itemsLoaded();

    /// Covers the screen until the store has answered.
    void buyItem(const std::string& name);
    /// False while nobody has logged in who could be credited; the purchase is then taken up again after the login.
    bool purchaseOK(const Item& item);
    void purchaseFailed();

private:
    void restoreAfterLogin();
    void returnToShop();
    void coinPurchaseCallback(const std::string& bytes, int id);
};

} // namespace zarn
