/*
 * Passes advertising calls from the screens on to the platform's ad layer, and turns a watched
 * video into coins. initAdColony registers handleCoinCallback, which reads the reward code and
 * reports the coins to the game server; the reply to that comes back through coinGainCallback and
 * is applied there. The object holds no state of its own, and takes the purchase flag and the
 * version from the controller.
 */
#include "zarnchallenge/ZarnChallengeAds.hpp"

#include "mobile/mobileAds.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "zarnchallenge/CoinGain.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

namespace zarn {

using mobile::mobileAds;

ZarnChallengeAds& ZarnChallengeAds::getInstance() {
    static rt::Immortal<ZarnChallengeAds> instance;
    return *instance;
}

void ZarnChallengeAds::initChartBoost(const std::string& appID, const std::string& appSig) {
    mobileAds::getInstance().initChartBoost(appID, appSig);
}

void ZarnChallengeAds::cacheBoostInterstitial(const std::string& location) {
    mobileAds::getInstance().cacheBoostInterstitial(location);
}

void ZarnChallengeAds::showChartBoostInterstitial(const std::string& location) {
    mobileAds::getInstance().showChartBoostInterstitial(location);
}

void ZarnChallengeAds::showChartBoostMoreGames() {
    if (!ZarnChallenge::getInstance().mUser().hasPurchased())
        mobileAds::getInstance().showChartBoostMoreGames();
}

void ZarnChallengeAds::initAdColony(const std::string& appid, const std::string& zone) {
    mobileAds::getInstance().initAdColony(appid, zone, ZarnChallenge::getInstance().version(),
                                          rt::tied(this, &ZarnChallengeAds::handleCoinCallback));
}

void ZarnChallengeAds::playAdColonyVideo(const std::string& zone) {
    mobileAds::getInstance().playAdColonyVideo(zone);
}

void ZarnChallengeAds::handleCoinCallback(const std::string& code) {
    auto fields = rt::split(code, '|');
    // Exactly three fields are guaranteed from here on: a short code is padded with empty ones, so
    // the indexing below stays in range, and extra ones are cut off.
    fields.resize(3);
    if (fields[1] != "true") {
        rt::log::debug("V4VC Fail");
        return;
    }
    rt::log::debug("V4VC Success");
    // For "V4VCReward|true|25" this gives 25. A missing or unreadable amount gives 0, and both
    // commands below are still sent with it.
    const int coins = rt::truncateToInt(rt::parseNumber(fields[2]).value_or(0));
    Server::gainCoins(coins, rt::tied(this, &ZarnChallengeAds::coinGainCallback));
    // Sent without waiting for the gain to be answered, and with no callback; the coins shown to
    // the player depend on the reply to gainCoins alone.
    Server::playAdColony(coins);
}

void ZarnChallengeAds::coinGainCallback(const std::string& bytes, int /*id*/) {
    applyCoinGain(bytes);
}

} // namespace zarn
