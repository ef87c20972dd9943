/*
 * Drives the device's banner network from one shared object. Setup preloads three advert formats
 * and leaves the banner hidden; later calls reveal it or play the rewarded video, and the
 * network's reward event comes back here to be paid out through the engine's game.
 */
#include "mobile/mobileAdsAppLovin.hpp"

#include "engine/game/GameBase.hpp"
#include "runtime/core/Immortal.hpp"
#include "services/Device.hpp"

namespace mobile {
namespace {

using services::BannerNetwork;
using Format = BannerNetwork::Format;

BannerNetwork& network() {
    return *services::device().banner;
}

} // namespace

mobileAdsAppLovin& mobileAdsAppLovin::getInstance() {
    static rt::Immortal<mobileAdsAppLovin> instance;
    return *instance;
}

void mobileAdsAppLovin::initAppLovin(const std::string& key) {
    network().init(key);
    network().observe(BannerNetwork::REWARD, this, &mobileAdsAppLovin::onReward);
    for (const Format format : {Format::Interstitial, Format::Banner, Format::RewardedVideo})
        network().preload(format);
    // The banner is shown once here and then hidden, so that showAppLovinBanner needs only to
    // switch its visibility.
    network().show(Format::Banner);
    network().setBannerVisible(false);
    network().placeBanner(BannerNetwork::Edge::Bottom);
}

void mobileAdsAppLovin::showAppLovinBanner(bool state) {
    // The interstitial network is the judge of whether this device carries adverts at all.
    if (services::device().interstitials->isSupported())
        network().setBannerVisible(state);
}

void mobileAdsAppLovin::setAppLovinUser(const std::string& key) {
    network().setUserName(key);
}

void mobileAdsAppLovin::showAppLovinVideo() {
    network().show(Format::RewardedVideo);
}

// Pays only for the exact description "ACCEPTED". A reward with another description, or one that
// arrives while there is no GameBase, is dropped.
void mobileAdsAppLovin::onReward(const BannerNetwork::Reward& reward) {
    if (engine::GameBase* const game = engine::GameBase::instance(); game && reward.description == "ACCEPTED")
        game->rewardUser(reward.currency, reward.amount);
}

} // namespace mobile
