// The cards of the challenge list, in their sections.
#include "runtime/core/Random.hpp"
#include "zarnchallenge/Friends.hpp"
#include "zarnchallenge/Menus/MainMenu.hpp"
#include "zarnchallenge/Menus/listRenderers/CardItem.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeFacebook.hpp"

#include <algorithm>
#include <set>

namespace zarn {

namespace {

using rt::ui::ListItems;

/// The first finished match against each opponent, by descending id. Ids are texts, so "9" comes before "10".
ListItems completedCards(const std::vector<ChallengeRecord>& completed) {
    // Opponents are told apart by address, so this relies on getOpponent giving the same
    // FriendInfo for every match against one person. The first match met in the list is kept: with
    // matches 7 and 12 against one friend, in that order, 7 gets the card and 12 is passed over.
    std::set<const FriendInfo*> met;
    std::vector<std::pair<FriendInfo*, ChallengeRecord>> selected;
    for (const ChallengeRecord& challenge : completed) {
        if (FriendInfo* opponent = &Friends::getInstance().getOpponent(challenge); met.insert(opponent).second)
            selected.emplace_back(opponent, challenge);
    }
    // Sorting after the selection orders the kept matches but has no say in which match of an
    // opponent is kept.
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
    // The early return above guarantees at least one candidate for the draw and the index below.
    const int pick = rt::Random::get().below(static_cast<int>(free.size()));
    return CardItem::make("showNewGame", free[static_cast<std::size_t>(pick)]);
}

// The header appears only when something follows it, and `extra` alone is enough: no cards and a
// suggestion give header, suggestion. The extra goes after the cards and before the "more" row,
// and does not count towards the limit.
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

void MainMenu::fillScrollContainer() {
    // The opponents' own match lists are rebuilt from nothing, so a refill does not add the same
    // match twice. Only active matches go in, which is why an opponent with finished matches alone
    // still counts as free in NewGame.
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
    // The suggestion has to be drawn after the loop above has registered the active matches, since
    // it offers a friend who has none.
    addSection(cards, "showYourTurn", yours, "showYourMore", suggestionCard());
    if (!ZarnChallengeFacebook::getInstance().isFacebookLoggedIn())
        cards.push_back(CardItem::make("showFacebook"));
    addSection(cards, "showTheirTurn", theirs, "showTheirMore");
    addSection(cards, "showCompleted", completed, "showCompletedMore");
    cards.push_back(CardItem::make("showGameInfo"));
    showCards(std::move(cards));
}

} // namespace zarn
