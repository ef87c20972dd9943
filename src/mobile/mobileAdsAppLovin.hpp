// The banner advert at the bottom of the screen, and the same network's rewarded video.
#pragma once

#include "services/AdNetworks.hpp"

namespace mobile {

class mobileAdsAppLovin : public rt::Owner {
public:
    [[nodiscard]] static mobileAdsAppLovin& getInstance();

    /// Leaves the banner loaded and in place, but hidden.
    void initAppLovin(const std::string& key);
    void showAppLovinBanner(bool state);

    void setAppLovinUser(const std::string& key);
    /// Its reward goes to the engine's GameBase, when there is one.
    void showAppLovinVideo();

private:
    void onReward(const services::BannerNetwork::Reward& reward);
};

} // namespace mobile
