#include "zarnchallenge/Menus/MainMenu.hpp"

#include "engine/Menu2D/MenuList2D.hpp"
#include "runtime/core/Random.hpp"
#include "zarnchallenge/Data/Reply.hpp"
#include "zarnchallenge/Friends.hpp"
#include "zarnchallenge/Menus/DailyMenu.hpp"
#include "zarnchallenge/Menus/FooterHudMenu.hpp"
#include "zarnchallenge/Menus/HeaderHudMenu.hpp"
#include "zarnchallenge/Menus/listRenderers/CardItem.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeFacebook.hpp"

#include <algorithm>
#include <numbers>
#include <set>

namespace zarn {

namespace {

using rt::ui::ListItems;

constexpr double LOGIN_POLL_SECONDS = 0.25;
constexpr double RETRY_SECONDS = 2;
constexpr double ROOM_FOR_BARS = 260;
constexpr double REFRESH_PULL = 100;

/// The first finished match against each opponent, by descending id. Ids are texts, so "9" comes before "10".
ListItems completedCards(const std::vector<ChallengeRecord>& completed) {
    std::set<const FriendInfo*> met;
    std::vector<std::pair<FriendInfo*, ChallengeRecord>> selected;
    for (const ChallengeRecord& challenge : completed) {
        if (FriendInfo* opponent = &Friends::getInstance().getOpponent(challenge); met.insert(opponent).second)
            selected.emplace_back(opponent, challenge);
    }
    std::ranges::stable_sort(selected, std::greater(), [](const auto& entry) { return entry.second.id(); });

    ListItems cards;
    for (const auto& [opponent, challenge] : selected)
        cards.push_back(CardItem::make("updateCompleteInfo", opponent, challenge));
    return cards;
}

/// Null when the user is already playing everybody.
rt::ui::ListItemPtr suggestionCard() {
    const Friends::List free = Friends::getInstance().unchallengedFriends();
    if (free.empty())
        return nullptr;
    const int pick = rt::Random::get().below(static_cast<int>(free.size()));
    return CardItem::make("showNewGame", free[static_cast<std::size_t>(pick)]);
}

void addSection(ListItems& list, const char* header, const ListItems& cards, const char* more,
                const rt::ui::ListItemPtr& extra = nullptr) {
    if (cards.empty() && !extra)
        return;
    list.push_back(CardItem::make(header));
    std::copy_n(cards.begin(), std::min(cards.size(), MainMenu::MAX_ENTRIES_SHOWN), std::back_inserter(list));
    if (extra)
        list.push_back(extra);
    if (cards.size() > MainMenu::MAX_ENTRIES_SHOWN)
        list.push_back(CardItem::make(more));
}

} // namespace

MainMenu::MainMenu(rt::Sprite* parent, rt::AssetManager* assets) : CardListMenu(parent, assets) {
    loadScreen("MainMenu");
    for (const char* token : {"exit", "yourmore"})
        onAction(
            token, [] {}, Click::Silent);
}

void MainMenu::add() {
    CardListMenu::add();
    hideAll();
    show("loading");
    if (auto* list = cardList()) {
        list->setContainerHeight(controller().screenHeight() / controller().screenScale() - ROOM_FOR_BARS);
        prepareCardList();
        // Even a list that fits can be pulled.
        list->mList->setScrollPolicy(list->mList->layout().direction, rt::ui::ScrollPolicy::On);
        showCards({});
    }
    showProfile(false);
}

void MainMenu::remove() {
    CardListMenu::remove();
    hide("challengeInfo");
}

void MainMenu::advanceTime(double seconds) {
    spin("loading/spinner", seconds);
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
    if (controller().isLoggedIn())
        controller().getChallengeData(rt::tied(this, &MainMenu::challengeDataCallback));
    else
        loadAgainAfter(LOGIN_POLL_SECONDS);
}

void MainMenu::challengeDataCallback(const std::string& response, int /*id*/) {
    ZarnChallenge& zarn = controller();
    if (zarn.mDailyMenu && zarn.mDailyMenu->isOnDisplay())
        return;

    const Reply reply(response);
    if (!reply.ok()) {
        enter(STATE_ERROR);
        loadAgainAfter(RETRY_SECONDS);
        return;
    }
    showProfile(true);
    if (zarn.isListCurrent()) {
        zarn.mHudMenu->showMenu("menu");
        zarn.mFooterHudMenu->showFreeCoins(true);
    }
    zarn.setUserData(reply);
    zarn.setChallengeInfo(reply.challenges());
    enter(STATE_CHALLENGE_INFO);
    fillScrollContainer();
}

void MainMenu::fillScrollContainer() {
    Friends& friends = Friends::getInstance();
    for (FriendInfo* player : friends.friends())
        player->challengeInfo().clear();

    ListItems yours;
    ListItems theirs;
    for (const ChallengeRecord& challenge : controller().challengeInfo().active) {
        FriendInfo& opponent = friends.getOpponent(challenge);
        opponent.challengeInfo().push_back(challenge);
        const bool isWaiting = !challenge.myTurn();
        (isWaiting ? theirs : yours).push_back(CardItem::make("updateInfo", &opponent, challenge, isWaiting));
    }
    const ListItems completed = completedCards(controller().challengeInfo().completed);

    ListItems cards{CardItem::make("showNewGameMenu")};
    if (controller().mHasQuickGame)
        cards.push_back(CardItem::make("showQuickGame"));
    addSection(cards, "showYourTurn", yours, "showYourMore", suggestionCard());
    if (!ZarnChallengeFacebook::getInstance().isFacebookLoggedIn())
        cards.push_back(CardItem::make("showFacebook"));
    addSection(cards, "showTheirTurn", theirs, "showTheirMore");
    addSection(cards, "showCompleted", completed, "showCompletedMore");
    cards.push_back(CardItem::make("showGameInfo"));
    showCards(std::move(cards));
}

void MainMenu::enter(State state) {
    mState = state;
    // Replies and retries go on after the player has moved on, and must not show through the screen above.
    const bool isCurrent = controller().isListCurrent();
    show("loading", isCurrent && state == STATE_LOADING);
    show("challengeInfo", isCurrent && state == STATE_CHALLENGE_INFO);
    show("error", isCurrent && state == STATE_ERROR);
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
    const double pull = -std::min(list.horizontalScrollPosition(), list.verticalScrollPosition());
    if (auto* hint = find("pull")) {
        hint->setX((pull - list.size().x) / 2 + list.padding().left);
        hint->setAlpha(std::clamp(pull / REFRESH_PULL, 0.0, 1.0));
        hint->setRotation(pull / REFRESH_PULL * std::numbers::pi);
    }
    if (pull > REFRESH_PULL) {
        loadChallengeData();
        list.setHorizontalScrollPosition(0);
        list.setVerticalScrollPosition(0);
    }
}

} // namespace zarn
