/*
 * Builds the list of possible opponents and rebuilds it for each search. Adding the screen clears
 * the field and the list, then schedules the first fill, which sets up the list before any cards
 * go in. Each fill remembers its filter in mFilter, and doMenuAction compares the field with it to
 * drop a focus loss that would only repeat the search. Invitations are drawn at random on each
 * fill, so even a repeated search can give different cards.
 */
#include "zarnchallenge/Menus/NewGame.hpp"

#include "engine/Menu2D/MenuGroup2D.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/core/Text.hpp"
#include "zarnchallenge/Friends.hpp"
#include "zarnchallenge/Menus/listRenderers/CardItem.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeAds.hpp"
#include "zarnchallenge/ZarnChallengeFacebook.hpp"

#include <algorithm>

namespace zarn {

namespace {

constexpr double FILL_DELAY_SECONDS = 0.2;
constexpr std::size_t MAX_INVITE_CARDS = 10;

// Takes the list by value, so the erasing here leaves the caller's list alone. A drawn player is
// erased at once and cannot come up twice. Drawing ends at the limit or when nobody is left: 25
// candidates give 10 cards, 3 give 3.
Friends::List drawUninvited(Friends::List players) {
    std::erase_if(players, [](const FriendInfo* player) { return player->mInvited; });
    Friends::List drawn;
    while (!players.empty() && drawn.size() < MAX_INVITE_CARDS) {
        const auto pick = players.begin() + rt::Random::get().below(static_cast<int>(players.size()));
        drawn.push_back(*pick);
        players.erase(pick);
    }
    return drawn;
}

} // namespace

NewGame::NewGame(rt::Sprite* parent, rt::AssetManager* assets) : CardListMenu(parent, assets) {
    loadScreen("NewGame");
    // The empty handler still claims the token; without one, doMenuAction would hand it back as
    // unhandled.
    onAction(
        "random", [] {}, Click::Silent);
    onAction("search", [this] { fillActiveFriends(typedFilter()); });
    onAction("back", [] {
        controller().hideNewGame();
        controller().showMenu();
    });
}

void NewGame::add() {
    CardListMenu::add();
    show("loading");
    show("list");
    setText("input", "");
    showHeading(true);
    showCards({});
    rt::Clock::get().after(FILL_DELAY_SECONDS, this, &NewGame::fillList);
}

void NewGame::remove() {
    CardListMenu::remove();
    showCards({});
    ZarnChallengeAds::getInstance().showChartBoostInterstitial("newgame");
}

// An empty result tells the caller that no token is left over. Actions without an event, and a
// focus loss after the text has changed, go through as usual.
std::string NewGame::doMenuAction(const std::string& action, rt::Event* event) {
    // Touching a card takes the focus from the field. Searching again then would change the card under the finger.
    if (event && event->type() == rt::Event::FOCUS_OUT.name && typedFilter() == mFilter)
        return {};
    return CardListMenu::doMenuAction(action, event);
}

void NewGame::fillList() {
    hide("loading");
    show("list");
    prepareCardList();
    fillActiveFriends();
}

void NewGame::fillActiveFriends(const std::string& name) {
    mFilter = name;
    rt::ui::ListItems cards{CardItem::make("showRandom")};
    // An empty filter counts as found from the start, so the "nobody" heading can only follow a
    // real search. The fixed cards, such as the random one, do not count as a find.
    bool isFound = name.empty();
    const auto addIfMatching = [&](const char* type, FriendInfo* player) {
        // Only the player's name is put in lower case here, so `name` has to arrive in lower case
        // already, as typedFilter gives it. "an" finds "Joanna", while "An" would find nobody.
        if (rt::toLowerUnicode(player->mName).find(name) != std::string::npos) {
            cards.push_back(CardItem::make(type, player));
            isFound = true;
        }
    };
    // Leaves out the user and anyone with a match in challengeInfo, which
    // MainMenu::fillScrollContainer fills.
    const auto addFree = [&](const Friends::List& players) {
        for (FriendInfo* player : players) {
            if (player->challengeInfo().empty() && player != Friends::getInstance().mPlayer)
                addIfMatching("showPlayGame", player);
        }
    };

    const Friends& friends = Friends::getInstance();
    addFree(friends.installedFriends());
    if (ZarnChallengeFacebook::getInstance().isFacebookLoggedIn()) {
        // The draw comes before the name test, so a search looks only at the players drawn this
        // time and may show fewer than ten.
        for (FriendInfo* player : drawUninvited(friends.newFriends()))
            addIfMatching("showInvite", player);
        cards.push_back(CardItem::make("showFacebookInvite"));
    } else {
        cards.push_back(CardItem::make("showFacebookSmall"));
    }
    addFree(friends.randomFriends());
    showCards(std::move(cards));
    showHeading(isFound);
}

// The group receives the card's screen as a child, while the card object itself goes back to the
// caller.
std::shared_ptr<ChallengeInfoInterface> NewGame::addFriend(FriendInfo& player, engine::MenuGroup2D& group) {
    auto card = controller().challengeInfoClass()(this, mAssetManager.get());
    group.addChild(rt::share(&card->screen()));
    if (player.mInstalled)
        card->showPlayGame(&player);
    else
        card->showInvite(&player);
    return card;
}

void NewGame::showHeading(bool isFound) {
    show("title", isFound);
    show("nobody", !isFound);
}

std::string NewGame::typedFilter() const {
    return rt::toLowerUnicode(textOf("input"));
}

} // namespace zarn
