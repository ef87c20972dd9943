#include "mobile/mobileAdsAppLovin.hpp"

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
    for (const Format format : {Format::Interstitial, Format::Banner, Format::RewardedVideo})
        network().preload(format);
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

} // namespace mobile
