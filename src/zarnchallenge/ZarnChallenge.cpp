// The controller's set-up, what it holds, the user's settings, the shield, and suspend and resume.
#include "zarnchallenge/ZarnChallenge.hpp"

#include "runtime/assets/AssetManager.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/Stage.hpp"
#include "zarnchallenge/Data/Reply.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/Menus/FooterHudMenu.hpp"
#include "zarnchallenge/Menus/LoginMenu.hpp"
#include "zarnchallenge/Menus/subitems/ChallengeInfoBox.hpp"
#include "zarnchallenge/Menus/subitems/ScoreInfoBox.hpp"
#include "zarnchallenge/ZarnSound.hpp"

#include <algorithm>

namespace zarn {

namespace {

constexpr int FULL_VOLUME = 100; // per cent

template <class Row>
std::shared_ptr<Row> makeRow(rt::Sprite* parent, rt::AssetManager* assets) {
    return std::make_shared<Row>(parent, assets);
}

/// Whether what came with a reply counted `served` is at least as new as what came with `latest`, which it then
/// becomes. Replies can overtake each other, and an overtaken one would put back what was true before it.
bool isLatest(std::int64_t served, std::int64_t& latest) {
    // A `served` of 0 skips the comparison and is accepted. With `latest` at 7, a reply counted 5
    // is refused, while 7, 9 and 0 are accepted.
    if (served != 0 && served < latest)
        return false;
    // Taking the maximum keeps an accepted 0 from lowering the mark: 7 stays 7, so a later reply
    // counted 5 is still refused.
    latest = std::max(latest, served);
    return true;
}

} // namespace

ZarnChallenge& ZarnChallenge::getInstance() {
    static rt::Immortal<ZarnChallenge> instance;
    return *instance;
}

ZarnChallenge::ZarnChallenge()
    : mChallengeInfoClass(makeRow<ChallengeInfoBox>), mScoreInfoClass(makeRow<ScoreInfoBox>) {
    rt::log::debug("new instance of singleton created");
}

// The parent, the game and the asset manager are kept as plain pointers and not owned, so they
// must outlive their use here. The asset manager has to be stored before the click sound is
// fetched through it.
void ZarnChallenge::init(rt::Sprite* parent, ZarnChallengeGame* gameclass, rt::AssetManager* assetManager,
                         rt::Stage& stage, int width, int height, VisualMode mode) {
    mGameClass = gameclass;
    mScreenWidth = width;
    mScreenHeight = height;
    mVisualMode = mode;
    mParent = parent;
    mAssetManager = assetManager;
    stage.addEventListener(rt::Event::DEACTIVATE, this, &ZarnChallenge::onDeactivate);
    stage.addEventListener(rt::Event::ACTIVATE, this, &ZarnChallenge::onActivate);

    ZarnSound::getInstance().startSounds();
    ZarnSound::getInstance().addSound("click", mAssetManager->getSound("click"));
}

void ZarnChallenge::setGameData(GameData data) {
    if (data)
        mGameData = std::move(data);
}

void ZarnChallenge::setUserData(const Reply& reply) {
    UserData data = reply.userData();
    // The order of these tests matters. isLatest moves the mark when it accepts, so a reply
    // without user data must be turned away first; otherwise it would shut out slightly older data
    // that nothing has replaced.
    if (!data || !isLatest(reply.served(), mUserDataServed))
        return;
    mUserData = std::move(data);
    // The footer is null until it is first needed. When it is missing or its updates are stopped,
    // the new coins and XP are held all the same, and just the display stays as it was.
    if (mFooterHudMenu && mFooterHudMenu->mDoUpdate) {
        mFooterHudMenu->updateCoins(mUserData.coins());
        mFooterHudMenu->updateXP(mUserData.xp());
    }
}

void ZarnChallenge::setRecordData(const Reply& reply) {
    // The record has a mark of its own because a reply may carry one kind of data without the
    // other. With a shared mark, newer user data could shut out a record that is still the newest
    // to arrive.
    if (const std::optional<WinRecord> record = reply.record(); record && isLatest(reply.served(), mRecordServed))
        mRecordData = *record;
}

double ZarnChallenge::soundVolume() const {
    return mUserData ? mUserData.sound() : mUser().sound();
}

void ZarnChallenge::setSoundVolume(double percent) {
    // The fraction is dropped before the test for zero, so 0.9 per cent counts as 0. The player
    // record below is written whether or not there is user data.
    const int volume = rt::truncateToInt(percent);
    if (mUserData) {
        mUserData.setSound(volume);
        ZarnSound::getInstance().toggleSoundFx(volume == 0);
    }
    mUser().setSound(volume);
}

double ZarnChallenge::musicVolume() const {
    return mUserData ? mUserData.music() : mUser().music();
}

void ZarnChallenge::setMusicVolume(double percent) {
    const int volume = rt::truncateToInt(percent);
    if (mUserData) {
        mUserData.setMusic(volume);
        // Music is either on or off, with no level between: 100 plays it, while 99.9 becomes 99
        // and stops it.
        if (volume == FULL_VOLUME)
            ZarnSound::getInstance().playMusic();
        else
            ZarnSound::getInstance().stopMusic();
    }
    mUser().setMusic(volume);
}

int ZarnChallenge::sendNotifications() const {
    return mUserData ? mUserData.notification() : 1;
}

void ZarnChallenge::setSendNotifications(int wanted) {
    // Without user data the choice is dropped and sendNotifications goes on returning 1; unlike
    // the volumes, it has no copy in the player record.
    if (mUserData)
        mUserData.setNotification(wanted);
}

void ZarnChallenge::skip() {
    if (mGameClass)
        mGameClass->skip();
}

rt::Bitmap ZarnChallenge::getSmallIcon() const {
    return mGameClass ? mGameClass->getSmallIcon() : rt::Bitmap();
}

rt::Bitmap ZarnChallenge::getLargeIcon() const {
    return mGameClass ? mGameClass->getLargeIcon() : rt::Bitmap();
}

void ZarnChallenge::addShield(bool spinner, rt::Color color, double alpha) {
    mShield.show(*this, {mScreenWidth, mScreenHeight}, color, alpha);
    if (!spinner)
        return;
    mShield.showSpinner(mAssetManager->getTexture("loading_spinner_001"));
    // The clock drives advanceTime, whose one task is to turn the spinner, so a plain shield does
    // not join it.
    rt::Clock::get().add(this);
}

void ZarnChallenge::removeShield() {
    mShield.hide();
    rt::Clock::get().remove(this);
}

void ZarnChallenge::advanceTime(double seconds) {
    mShield.turnSpinner(seconds);
}

void ZarnChallenge::onDeactivate() {
    ZarnSound::getInstance().stopMusic();
    ZarnSound::getInstance().stopSoundEffect({});
}

void ZarnChallenge::onActivate() {
    if (mPlatform == "desktop")
        return;

    // A login screen starts over on return, unless a connection is under way, which a restart
    // would cut across.
    if (mMenuState == STATE_MENU) {
        showMenu();
    } else if (mMenuState == STATE_LOGIN && !(mLoginMenu && mLoginMenu->isConnecting())) {
        doRefresh();
        start();
    }
    if (mUserData.music() == FULL_VOLUME)
        ZarnSound::getInstance().playMusic();
}

} // namespace zarn
