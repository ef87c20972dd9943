/*
 * Connects the shared shop code to the iOS store: it registers for the store's events, puts
 * fetched prices on the matching items, and credits a successful purchase through mPurchaseOk.
 * Each purchase event handled here ends by releasing mIsPurchasing.
 */
#include "mobile/mobileIAP.hpp"
#include "runtime/core/Log.hpp"
#include "services/Device.hpp"

#include <fmt/format.h>

namespace mobile {

using services::IosStore;

void mobileIAP::createIos() {
    // Set even if the store turns out to be unavailable, so that initIAP stops polling. mStore
    // then stays unset, and buyItem refuses.
    mIsInitialised = true;
    IosStore& store = *services::device().iosStore;
    if (!store.isAvailable())
        return;

    mStore = &store;
    store.observe(IosStore::DETAILS_LOADED, this, &mobileIAP::onIosDetails);
    store.observe(IosStore::PURCHASE_SUCCEEDED, this, &mobileIAP::onIosPurchase);
    store.addEventListener(IosStore::PURCHASE_CANCELLED, this, [this](const auto& product) {
        rt::log::debug("the user decided not to buy: {}", product.value);
        failPurchase();
    });
    store.addEventListener(IosStore::PURCHASE_FAILED, this, [this](const auto& error) {
        rt::log::debug("error purchasing product: {}", error.value);
        failPurchase();
    });
}

void mobileIAP::onIosDetails(const IosStore::Details& details) {
    for (const services::Product& product : details.valid) {
        rt::log::debug("ID: {} Price: {}", product.id, product.price);
        for (const StoreItem& item : itemsNamed(product.id))
            item.putOnOffer(product.price);
    }
    if (!details.invalidIds.empty())
        rt::log::debug("[ERR]: invalid product ids:{}", fmt::join(details.invalidIds, ","));
    if (mItemsLoaded)
        mItemsLoaded();
}

void mobileIAP::onIosPurchase(const std::string& productId) {
    for (const StoreItem& item : itemsNamed(productId))
        mPurchaseOk(item);
    // Cleared after crediting, so a buyItem call made from within mPurchaseOk is refused.
    mIsPurchasing = false;
}

} // namespace mobile
