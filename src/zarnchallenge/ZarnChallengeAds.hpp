// Advertising as the screens see it: interstitials at named places, the more-apps page, and a video that earns coins.
#pragma once

#include "runtime/core/Owner.hpp"

#include <string>

namespace zarn {

class ZarnChallengeAds : public rt::Owner {
public:
    [[nodiscard]] static ZarnChallengeAds& getInstance();

    void initChartBoost(const std::string& appID, const std::string& appSig);
    void cacheBoostInterstitial(const std::string& location = {});
    void showChartBoostInterstitial(const std::string& location = {});
    /// Not for a player who has ever bought coins.
    void showChartBoostMoreGames();

    void initAdColony(const std::string& appid, const std::string& zone);
    void playAdColonyVideo(const std::string& zone = {});
    /// Turns a reward code such as "V4VCReward|true|25" into coins on the game server.
    void handleCoinCallback(const std::string& code);

private:
    void coinGainCallback(const std::string& bytes, int id);
};

} // namespace zarn
