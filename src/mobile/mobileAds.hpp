// Interstitials at named places, the more-apps page, and the rewarded video. Until a network has been initialised,
// and where it is not supported, its operations do nothing. The game never waits for an advertisement.
#pragma once

#include "services/AdNetworks.hpp"

#include <functional>

namespace mobile {

class mobileAds : public rt::Owner {
public:
    /// Gets the whole reward code; see VideoNetwork::Status.
    using CoinCallback = std::function<void(const std::string& code)>;

    [[nodiscard]] static mobileAds& getInstance();

    void initChartBoost(const std::string& appID, const std::string& appSig = {}, const std::string& orientation = {});
    void cacheBoostInterstitial(const std::string& location);
    void showChartBoostInterstitial(const std::string& location);
    void showChartBoostMoreGames();

    void initAdColony(const std::string& appid, const std::string& zone, const std::string& version,
                      CoinCallback coinCallback = {});
    /// An empty zone is the configured one.
    void playAdColonyVideo(const std::string& zone = {});
    void handleAdColonyEvent(const services::VideoNetwork::Status& event);

    rt::Weak<services::VideoNetwork> AdColony;
    bool adColonyActive = true;
    std::string adColonyZone;
    CoinCallback adColonyCoinCallback;

private:
    rt::Weak<services::InterstitialNetwork> mChartBoost;
};

} // namespace mobile
