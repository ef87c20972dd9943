/*
 * Passes requests for interstitials and reward videos on to the device's two advertising networks.
 * Each network has its own init call, and until that has been made the requests for it do nothing.
 * Events of the video network come back to handleAdColonyEvent(), which hands reward codes to the
 * callback given at init.
 */
#include "mobile/mobileAds.hpp"

#include "runtime/core/Immortal.hpp"
#include "runtime/core/Log.hpp"
#include "services/Device.hpp"

namespace mobile {

using services::InterstitialNetwork;
using services::VideoNetwork;

mobileAds& mobileAds::getInstance() {
    static rt::Immortal<mobileAds> instance;
    return *instance;
}

void mobileAds::initChartBoost(const std::string& appID, const std::string& appSig, const std::string& orientation) {
    InterstitialNetwork& network = *services::device().interstitials;
    if (!network.isSupported())
        return;
    // Set only when the network is supported, so the null pointer alone tells the later calls to
    // do nothing.
    mChartBoost = &network;
    network.startSession(appID, appSig);
    network.forceOrientation(orientation);
    network.addEventListener(InterstitialNetwork::CACHED, this, [] { rt::log::debug("onAdCached"); });
    network.addEventListener(InterstitialNetwork::SHOWN, this, [] { rt::log::debug("onAdShown"); });
    network.addEventListener(InterstitialNetwork::FAILED_TO_LOAD, this, [] { rt::log::debug("onAdFailed"); });
    network.cacheMoreApps();
}

void mobileAds::cacheBoostInterstitial(const std::string& location) {
    if (mChartBoost)
        mChartBoost->cacheInterstitial(location);
}

void mobileAds::showChartBoostInterstitial(const std::string& location) {
    if (mChartBoost)
        mChartBoost->showInterstitial(location);
}

void mobileAds::showChartBoostMoreGames() {
    if (mChartBoost)
        mChartBoost->showMoreApps();
}

void mobileAds::initAdColony(const std::string& appid, const std::string& zone, const std::string& version,
                             CoinCallback coinCallback) {
    // Kept even when the network is not supported, which is why playAdColonyVideo() asks again.
    // The device still owns the object.
    AdColony = services::device().video.get();
    adColonyZone = zone;
    adColonyCoinCallback = std::move(coinCallback);
    if (!AdColony->isSupported()) {
        adColonyActive = false;
        return;
    }
    // Observed before configure(), so that a status sent during the configuration is not missed.
    AdColony->observe(VideoNetwork::STATUS, this, &mobileAds::handleAdColonyEvent);
    AdColony->configure(version, appid, zone);
}

void mobileAds::playAdColonyVideo(const std::string& zone) {
    // An empty zone stands for the one given at init.
    const std::string& chosen = zone.empty() ? adColonyZone : zone;
    if (AdColony && AdColony->isSupported() && AdColony->isVideoAvailable(chosen))
        AdColony->offerVideo(chosen);
}

void mobileAds::handleAdColonyEvent(const VideoNetwork::Status& event) {
    rt::log::debug("{}", event.code);
    // The level serves as the name of the sender here; events from others are logged and go no
    // further.
    if (event.level != "AdColony")
        return;
    // The end of a video pays nothing by itself. A reward is looked for anywhere in the code,
    // because the code carries its fields as well, as in "V4VCReward|true|25|coins". It is passed
    // on whole, in the form that GameBase::rewardUserAdColony() takes apart.
    if (event.code == "AdStarted")
        rt::log::debug("Ad start");
    else if (event.code == "AdFinished")
        rt::log::debug("Ad stop");
    else if (event.code.find("V4VCReward") != std::string::npos && adColonyCoinCallback)
        adColonyCoinCallback(event.code);
}

} // namespace mobile
