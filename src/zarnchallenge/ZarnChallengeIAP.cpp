/*
 * Connects the game data's coin packs with the device's store and turns a finished purchase into
 * coins on the game server. The packs are read afresh from the controller at each use, and a store
 * item finds its pack again by position. A purchase runs from buyItem, which covers the screen,
 * through the store to purchaseOK or purchaseFailed, which bring the shop back. Purchases reported
 * before the login are refused and asked for again once the user is known.
 */
#include "zarnchallenge/ZarnChallengeIAP.hpp"

#include "mobile/mobileIAP.hpp"
#include "mobile/platform.hpp"
#include "zarnchallenge/CoinGain.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/Menus/FooterHudMenu.hpp"
#include "zarnchallenge/Menus/HeaderHudMenu.hpp"
#include "zarnchallenge/Menus/ShopMenu.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

namespace zarn {
namespace {

using mobile::mobileIAP;

ZarnChallenge& controller() {
    return ZarnChallenge::getInstance();
}

// The position is the pack's index in the full list, inactive packs included: the third pack gets
// 2, as size() is read before the push. initIAP uses it to look the pack up after a purchase, so
// the order must hold between offer and sale.
std::vector<mobile::StoreItem> forStore(const std::vector<Item>& packs) {
    std::vector<mobile::StoreItem> items;
    items.reserve(packs.size());
    for (Item pack : packs)
        items.push_back({pack.iapname(), items.size(), [pack](const std::string& price) mutable {
                             pack.setIapcost(price);
                             pack.setAvailable(true);
                         }});
    return items;
}

} // namespace

ZarnChallengeIAP& ZarnChallengeIAP::getInstance() {
    static rt::Immortal<ZarnChallengeIAP> instance;
    return *instance;
}

void ZarnChallengeIAP::initAndroidIAB(const std::string& androidKey) {
    mobileIAP::getInstance().initAndroidIAB(androidKey);
}

void ZarnChallengeIAP::createIAP() {
    mobileIAP::getInstance().createIAP();
}

void ZarnChallengeIAP::initIAP() {
    // Other platforms have no store to wait for, so the button is brought up to date at once.
    if (!mobile::platform::isOnIOS() && !mobile::platform::isOnAndroid()) {
        itemsLoaded();
        return;
    }
    mobileIAP::getInstance().initIAP(
        [this] { return forStore(getStoreItems()); }, [this] { itemsLoaded(); },
        [this](const mobile::StoreItem& item) { return purchaseOK(getStoreItems().at(item.position)); },
        [this] { purchaseFailed(); });
}

std::vector<Item> ZarnChallengeIAP::getStoreItems() const {
    return controller().gameData().coinPacks();
}

std::vector<Item> ZarnChallengeIAP::getActvieStoreItems() const {
    auto packs = getStoreItems();
    std::erase_if(packs, [](const Item& pack) { return !pack.isActive(); });
    return packs;
}

bool ZarnChallengeIAP::isStoreOpen() const {
    return mobileIAP::getInstance().hasStore() && !getActvieStoreItems().empty();
}

void ZarnChallengeIAP::updateStoreButton() const {
    if (const auto& footer = controller().mFooterHudMenu)
        footer->enableStore(footer->mDoUpdate && isStoreOpen());
}

void ZarnChallengeIAP::itemsLoaded() {
    updateStoreButton();
}

void ZarnChallengeIAP::buyItem(const std::string& name) {
    // Without an item no purchase has begun, and the screen must stay uncovered because no answer
    // would come to clear it.
    if (const auto item = mobileIAP::getInstance().buyItem(name)) {
        controller().addShield(/*spinner=*/true);
        Server::startPurchase(item->iapname);
    }
}

bool ZarnChallengeIAP::purchaseOK(const Item& item) {
    // Android lists last run's unconsumed purchases while the login screen is still up.
    if (Server::mID.empty()) {
        restoreAfterLogin();
        return false;
    }
    if (item.subtype() == "coins")
        Server::gainCoins(item.coins(), rt::tied(this, &ZarnChallengeIAP::coinPurchaseCallback));
    // Applies to packs of every subtype, while only "coins" are credited above.
    Server::completePurchase(item.iapname());
    returnToShop();
    controller().mUser().setHasPurchased(true);
    controller().mUser().saveQueued();
    return true;
}

void ZarnChallengeIAP::purchaseFailed() {
    returnToShop();
}

// Polls until both the user data and the server id are there. Cancelling first keeps it to one
// timer: three purchases refused in a row leave a single poll running. It cancels by owner, so
// another timer owned by this object would go too.
void ZarnChallengeIAP::restoreAfterLogin() {
    rt::Clock::get().cancelTimers(this);
    if (controller().userData() && !Server::mID.empty())
        mobileIAP::getInstance().restorePurchases();
    else
        rt::Clock::get().after(mobileIAP::POLL_SECONDS, this, &ZarnChallengeIAP::restoreAfterLogin);
}

void ZarnChallengeIAP::returnToShop() {
    const auto& shop = controller().mShopMenu;
    if (!shop || !shop->isOnDisplay())
        return;
    // Swaps the spinner shield from buyItem for a plain one, then adds the shop and the header
    // again so that they come after it.
    controller().removeShield();
    controller().addShield();
    shop->add();
    if (controller().mHudMenu)
        controller().mHudMenu->add();
}

void ZarnChallengeIAP::coinPurchaseCallback(const std::string& bytes, int /*id*/) {
    applyCoinGain(bytes);
}

} // namespace zarn
