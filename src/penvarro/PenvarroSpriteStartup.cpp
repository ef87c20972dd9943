// The root's start-up: the loading bar, then the framework and the outside services.
#include "engine/ProgressBar.hpp"
#include "mobile/mobileAdsAppLovin.hpp"
#include "mobile/mobileRater.hpp"
#include "mobile/platform.hpp"
#include "penvarro/Deployment.hpp"
#include "penvarro/Penvarro.hpp"
#include "penvarro/PenvarroSprite.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "zarnchallenge/Data/FriendInfo.hpp"
#include "zarnchallenge/EmbeddedArt.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeAds.hpp"
#include "zarnchallenge/ZarnChallengeFacebook.hpp"
#include "zarnchallenge/ZarnChallengeIAP.hpp"
#include "zarnchallenge/ZarnSound.hpp"

namespace penvarro {

namespace {

using zarn::ZarnChallenge;

constexpr int ROUNDS_PER_MATCH = 3;
// The loading bar, in screen pixels.
constexpr int BAR_CAP_WIDTH = 22;
constexpr int BAR_BELOW_CENTRE = 13;
constexpr double FULL_BAR_SECONDS = 0.1;

// Chooses the advertising ids by platform. Away from iOS and Android the networks are left alone,
// but the request at the end is still made.
void startAdvertising(const Deployment& deployment) {
    auto& ads = zarn::ZarnChallengeAds::getInstance();
    if (mobile::platform::isOnIOS() || mobile::platform::isOnAndroid()) {
        const auto& ids = mobile::platform::isOnIOS() ? deployment.iosAds : deployment.androidAds;
        ads.initChartBoost(ids.interstitialAppID, ids.interstitialSignature);
        ads.initAdColony(ids.videoAppID, ids.videoZoneID);
        mobile::mobileAdsAppLovin::getInstance().initAppLovin(deployment.bannerKey);
    }
    ads.cacheBoostInterstitial("quickgame");
}

void startServices(const Deployment& deployment) {
    zarn::Server::setHost(deployment.serverHost);
    zarn::FriendInfo::setPictureHosts(deployment.webHost, deployment.socialGraphHost);

    ZarnChallenge& controller = ZarnChallenge::getInstance();
    controller.setPushAppID(deployment.pushAppID);
    controller.initPush(deployment.pushKey, deployment.pushSecret, deployment.pushSenderProject);
    controller.initPlayerAccount(deployment.accountGameID, deployment.accountGameKey);
    mobile::mobileRater::getInstance().init(deployment.iosStoreID, deployment.androidPackage);
    // appID() is read here, so startApp has to call setAppID before it starts the services.
    zarn::ZarnChallengeFacebook::getInstance().initFacebook(controller.appID(), "penvarro", deployment.socialAppID,
                                                            deployment.socialCanvasURL);
    zarn::ZarnChallengeFacebook::getInstance().allowTestLogin(deployment.socialTestLogin);
    startAdvertising(deployment);
    zarn::ZarnChallengeIAP::getInstance().initAndroidIAB(deployment.androidBillingKey);
    zarn::ZarnChallengeIAP::getInstance().createIAP();
}

} // namespace

void PenvarroSprite::start(rt::TexturePtr background, std::shared_ptr<rt::AssetManager> assets, int width, int height) {
    // showLoadingBar and startApp use the manager and the size kept here, so start has to run
    // before either.
    mAssetManager = std::move(assets);
    mAppWidth = width;
    mAppHeight = height;
    mBackImage = Penvarro::makeLoadingImage(std::move(background));
    addChild(mBackImage);
}

void PenvarroSprite::showLoadingBar() {
    // The bar is not scaled with the screen, so it is drawn at one pixel a unit on every screen.
    mLoadingProgressBar =
        makeChild<engine::ProgressBar>(zarn::embeddedTexture("loading_meter", 1),
                                       zarn::embeddedTexture("loading_meter_guts", 1), BAR_CAP_WIDTH, BAR_CAP_WIDTH);
    mLoadingProgressBar->setName("loadingBar");
    mLoadingProgressBar->centrePivot();
    // The pivot is the bar's middle, so this places that middle: on a 960 by 640 screen, x is 480
    // and y is 320 + 13 = 333.
    mLoadingProgressBar->setPosition(mAppWidth >> 1, (mAppHeight >> 1) + BAR_BELOW_CENTRE);
    // The bar is made before the queue starts, because each report is passed straight to it.
    mAssetManager->loadQueue(rt::tied(this, &PenvarroSprite::onLoadingProgress));
}

void PenvarroSprite::onLoadingProgress(double ratio) {
    mLoadingProgressBar->setRatio(ratio);
    // Reports below 1 only move the bar; the start-up goes on when the ratio is exactly 1.
    if (ratio != 1)
        return;
    // The wait leaves the full bar on the screen for a tenth of a second before it is taken away.
    rt::Clock::get().after(FULL_BAR_SECONDS, this, [this] {
        // Both members are null from here on. loadGame loads its own queue with a callback that
        // does not touch the bar.
        std::exchange(mBackImage, nullptr)->removeFromParent();
        std::exchange(mLoadingProgressBar, nullptr)->removeFromParent();
        startApp();
    });
}

void PenvarroSprite::startApp() {
    ZarnChallenge& controller = ZarnChallenge::getInstance();
    controller.setAppID("Zarn: Penvarro");
    controller.setMaxRounds(ROUNDS_PER_MATCH);
    controller.mHasQuickGame = true;
    // The root goes in twice because it is both a display object and the framework's game. mStage
    // is dereferenced, so it must be set by now.
    controller.init(this, this, mAssetManager.get(), *Penvarro::mStage, mAppWidth, mAppHeight,
                    ZarnChallenge::MODE_LANDSCAPE);
    startServices(Deployment::current());
    controller.start();
    // The music comes from the asset manager, whose queue has been loaded by the time the loading
    // bar leads here.
    zarn::ZarnSound::getInstance().addSound("music", mAssetManager->getSound("music"), false);
    rt::Clock::get().add(this);
}

} // namespace penvarro
