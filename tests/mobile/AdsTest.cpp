/*
 * Drives the advertising adapters over a simulated Android phone and checks what reaches the log,
 * the reward callback or the game. The networks have to be initialised before they show anything,
 * and results come in while the clock advances, so the tests set the script, make the call and
 * then wait.
 */
#include "PhoneTest.hpp"
#include "engine/game/GameBase.hpp"
#include "mobile/mobileAds.hpp"
#include "mobile/mobileAdsAppLovin.hpp"

namespace mobile {
namespace {

struct Ads : PhoneTest {
    void SetUp() override { switchOn(DeviceKind::Android); }

    void initVideo() {
        ads.initAdColony("app", "zone", "1.0", [this](const std::string& code) { codes.push_back(code); });
    }

    mobileAds& ads = mobileAds::getInstance();
    std::vector<std::string> codes;
};

TEST_F(Ads, NothingShowsBeforeItsNetworkIsInitialised) {
    ads.showChartBoostInterstitial("shop");
    ads.showChartBoostMoreGames();
    ads.playAdColonyVideo();
    EXPECT_THAT(log.lines, IsEmpty());

    // From here the same call reaches the phone. Once no ad is available, it ends in onAdFailed
    // and no second interstitial appears.
    ads.initChartBoost("id", "signature");
    ads.showChartBoostInterstitial("shop");
    wait();
    script().adsAvailable = false;
    ads.showChartBoostInterstitial("help");
    wait();
    EXPECT_THAT(log.lines, ElementsAre("[phone] interstitial at shop", "onAdShown", "onAdFailed"));
}

TEST_F(Ads, OnlyTheVideoNetworksOwnRewardReachesTheCallbackWhole) {
    initVideo();
    // Three things must yield no code: a report under another network's name, a video for a zone
    // other than the one initialised, and a video when none is available.
    services::device().video->announce(services::VideoNetwork::STATUS, {"Other", "V4VCReward|true|99"});
    ads.playAdColonyVideo("another zone");
    script().adsAvailable = false;
    ads.playAdColonyVideo();
    wait();
    EXPECT_THAT(codes, IsEmpty());

    script().adsAvailable = true;
    ads.playAdColonyVideo();
    wait();
    EXPECT_THAT(codes, ElementsAre("V4VCReward|true|25|coins"));
}

TEST_F(Ads, AnUnsupportedVideoNetworkIsMarkedInactive) {
    script().adsSupported = false;
    initVideo();
    ads.playAdColonyVideo();
    wait();
    EXPECT_FALSE(ads.adColonyActive);
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Ads, TheBannerWaitsHiddenAtTheBottom) {
    mobileAdsAppLovin::getInstance().initAppLovin("key");
    // Initialising already creates the banner, but hidden, so showing it later is a separate call.
    EXPECT_EQ(log.lines.back(), "[phone] banner hidden");
    mobileAdsAppLovin::getInstance().showAppLovinBanner(true);
    EXPECT_EQ(log.lines.back(), "[phone] banner shown at the bottom");
}

TEST_F(Ads, AnAcceptedRewardGoesToTheGameBaseIfThereIsOne) {
    struct Game : engine::GameBase {
        void rewardUser(const std::string& currency, double reward) override { rewards.emplace_back(currency, reward); }
        std::vector<std::pair<std::string, double>> rewards;
    };
    const auto watch = [](Outcome outcome) {
        script().video = outcome;
        mobileAdsAppLovin::getInstance().showAppLovinVideo();
        wait();
    };
    mobileAdsAppLovin::getInstance().initAppLovin("key");
    // This reward is accepted while no game exists. It must do no harm, and it must not be kept
    // for the game created next.
    watch(Outcome::Succeeds);

    // Creating the game is enough for the adapter to find it. The failed video pays nothing, so
    // one reward of 25 remains.
    const auto game = std::make_shared<Game>();
    watch(Outcome::Fails);
    watch(Outcome::Succeeds);
    EXPECT_THAT(game->rewards, ElementsAre(testing::Pair("coins", 25)));
}

} // namespace
} // namespace mobile
