// The challenge list's states: fetching, shown, failed, and pulled to fetch again. The cards are in MainMenuCards.cpp.
#include "zarnchallenge/Menus/MainMenu.hpp"

#include "engine/Menu2D/MenuList2D.hpp"
#include "zarnchallenge/Data/Reply.hpp"
#include "zarnchallenge/Menus/DailyMenu.hpp"
#include "zarnchallenge/Menus/FooterHudMenu.hpp"
#include "zarnchallenge/Menus/HeaderHudMenu.hpp"
#include "zarnchallenge/Server.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <algorithm>
#include <numbers>

namespace zarn {

namespace {

// How often loadChallengeData() looks again while nobody is logged in.
constexpr double LOGIN_POLL_SECONDS = 0.25;
constexpr double RETRY_SECONDS = 2;
/// How far the list is pulled past its start to fetch it again, in the list's units.
constexpr double REFRESH_PULL = 100;

} // namespace

MainMenu::MainMenu(rt::Sprite* parent, rt::AssetManager* assets) : CardListMenu(parent, assets) {
    loadScreen("MainMenu");
    for (const char* token : {"exit", "yourmore"})
        onAction(
            token, [] {}, Click::Silent);
}

void MainMenu::add() {
    CardListMenu::add();
    // Starts from the loading panel and an empty list; the cards come with the first good reply.
    hideAll();
    show("loading");
    if (auto* list = cardList()) {
        list->setContainerHeight(controller().screenHeight() / controller().screenScale() - ROOM_FOR_BARS);
        prepareCardList();
        // Even a list that fits can be pulled.
        list->mList->setScrollPolicy(list->mList->layout().direction, rt::ui::ScrollPolicy::On);
        showCards({});
    }
    // The profile button stays off until challengeDataCallback() has a good reply.
    showProfile(false);
}

void MainMenu::remove() {
    CardListMenu::remove();
    hide("challengeInfo");
}

void MainMenu::advanceTime(double seconds) {
    spin("loading/spinner", seconds);
    // Pulling counts only while the list is shown, so a fetch under way is not started again by
    // the same pull.
    if (mState == STATE_CHALLENGE_INFO)
        followPull();
}

void MainMenu::showProfile(bool state) {
    if (const auto& header = controller().mHudMenu)
        header->enable("menu/profile_btn", state);
}

void MainMenu::hideAll() {
    hide({"loading", "challengeInfo", "error"});
}

void MainMenu::loadChallengeData() {
    enter(STATE_LOADING);
    if (!controller().isLoggedIn()) {
        loadAgainAfter(LOGIN_POLL_SECONDS);
        return;
    }
    // One request at a time is enough for a user, but a login as somebody else asks at once, even
    // with the earlier request still open.
    const std::string user = Server::mID;
    if (mAskingFor == user)
        return;
    mAskingFor = user;
    const auto answered = [this, user](const std::string& response, int id) {
        // A late answer for user A must not clear the mark of a request since made for user B.
        if (mAskingFor == user)
            mAskingFor.reset();
        challengeDataCallback(response, id);
    };
    controller().getChallengeData(rt::tied(this, answered), rt::tied(this, &MainMenu::challengeDataOverdue));
}

// The request stays open. Only the panel changes, from loading to error, and an answer that still
// comes is handled as usual.
void MainMenu::challengeDataOverdue() {
    mIsFailing = true;
    if (mState == STATE_LOADING)
        enter(STATE_LOADING);
}

void MainMenu::challengeDataCallback(const std::string& response, int /*id*/) {
    ZarnChallenge& zarn = controller();
    // Dropped without a retry: leaving the daily screen by its exit loads the list again.
    if (zarn.mDailyMenu && zarn.mDailyMenu->isOnDisplay())
        return;

    const Reply reply(response);
    // The flag outlives this reply. During the next attempt enter() keeps the error panel up
    // instead of flickering back to the loading one, until a reply succeeds.
    mIsFailing = !reply.ok();
    if (mIsFailing) {
        enter(STATE_ERROR);
        loadAgainAfter(RETRY_SECONDS);
        return;
    }
    showProfile(true);
    // The bars belong to whichever screen is in front, so they change only if that is the list.
    if (zarn.isListCurrent()) {
        zarn.mHudMenu->showMenu("menu");
        zarn.mFooterHudMenu->showFreeCoins(true);
    }
    zarn.setUserData(reply);
    zarn.setChallengeInfo(reply.challenges());
    enter(STATE_CHALLENGE_INFO);
    fillScrollContainer();
}

// The state is recorded even when the list is not in front; only the panels depend on that.
void MainMenu::enter(State state) {
    mState = state;
    // Replies and retries go on after the player has moved on; off the list they would show through the screen above.
    const bool isCurrent = controller().isListCurrent();
    const bool isWaiting = state == STATE_LOADING;
    show("loading", isCurrent && isWaiting && !mIsFailing);
    show("challengeInfo", isCurrent && state == STATE_CHALLENGE_INFO);
    show("error", isCurrent && (state == STATE_ERROR || (isWaiting && mIsFailing)));
}

void MainMenu::loadAgainAfter(double seconds) {
    // Requests may overlap, but one chain of retries is enough.
    rt::Clock::get().cancel(mRetry);
    mRetry = rt::Clock::get().after(seconds, this, &MainMenu::loadChallengeData);
}

void MainMenu::followPull() {
    const auto* element = cardList();
    if (!element)
        return;
    rt::ui::List& list = *element->mList;
    // A list pulled past its start has a negative position. At -60 on one axis and 0 on the other
    // the pull is 60; scrolled forward to 200 it is 0.
    const double pull = -std::min(list.horizontalScrollPosition(), list.verticalScrollPosition());
    if (auto* hint = find("pull")) {
        hint->setX((pull - list.size().x) / 2 + list.padding().left);
        // A pull of 50 gives half opacity and a quarter turn. Opacity stops at 1, but the hint
        // goes on turning.
        hint->setAlpha(std::clamp(pull / REFRESH_PULL, 0.0, 1.0));
        hint->setRotation(pull / REFRESH_PULL * std::numbers::pi);
    }
    if (pull > REFRESH_PULL) {
        // Loading changes the state, which ends followPull() for the next frames. The positions go
        // back to 0 so that the list does not return still pulled and fetch again.
        loadChallengeData();
        list.setHorizontalScrollPosition(0);
        list.setVerticalScrollPosition(0);
    }
}

} // namespace zarn
