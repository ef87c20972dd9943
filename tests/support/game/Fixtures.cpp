/*
 * Sets up matches through two remote players, leads the game to a card or to the picker, and reads
 * back what is listed. arrangeMatch works at the server alone, so a test calls something like
 * pullToRefresh before it looks for the match with listedCards.
 */
#include "support/game/Fixtures.hpp"

#include "engine/Menu2D/MenuList2D.hpp"
#include "runtime/ui/Label.hpp"
#include "zarnchallenge/Data/FriendInfo.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/Menus/listRenderers/CardItem.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

namespace support {

namespace {

void collectTexts(const rt::DisplayObject* object, std::vector<std::string>& texts) {
    // A label ends the descent. A null object fails both casts, so textsIn gives an empty list for
    // a selector that matches nothing.
    if (const auto* label = dynamic_cast<const rt::ui::Label*>(object)) {
        if (label->isShowing() && label->name() != "shadow" && !label->text().empty())
            texts.push_back(label->text());
    } else if (const auto* sprite = dynamic_cast<const rt::Sprite*>(object)) {
        for (const auto& child : sprite->children())
            collectTexts(child.get(), texts);
    }
}

} // namespace

std::string arrangeMatch(GameDriver& game, const std::string& rival, Challenger challenger, int turns) {
    RemotePlayer first(game.wire().serverUrl(), game.controller().mUser().name(), game.userID());
    RemotePlayer second(game.wire().serverUrl(), rival);
    // From here on, first is the challenger in either case. With three turns it plays turns 0 and
    // 2, and the other side plays turn 1.
    if (challenger == Challenger::Rival)
        std::swap(first, second);
    std::string id = first.challenge(second.id());
    for (int turn = 0; turn < turns; ++turn)
        (turn % 2 == 0 ? first : second).playTurn(id);
    return id;
}

void pullToRefresh(GameDriver& game) {
    game.drag("list", {450, 0});
    game.wait(0.6);
}

void openPicker(GameDriver& game) {
    game.tap("challenge");
    game.waitFor("random");
}

void openChallenge(GameDriver& game, const std::string& card) {
    game.scrollTo(card);
    game.tap(card);
    game.waitFor("playButton");
}

std::vector<std::string> listedCards(GameDriver& game) {
    std::vector<std::string> cards;
    if (const auto* list = dynamic_cast<engine::MenuList2D*>(game.find("list"))) {
        // This walks the list's data, not its drawn rows, so cards out of view count too. An item
        // that is no CardItem throws std::bad_cast.
        for (const auto& item : list->getData()) {
            const auto& card = dynamic_cast<const zarn::CardItem&>(*item);
            cards.push_back(card.player ? card.type + ":" + card.player->mName : card.type);
        }
    }
    return cards;
}

std::vector<std::string> textsIn(GameDriver& game, const std::string& selector) {
    std::vector<std::string> texts;
    collectTexts(game.find(selector), texts);
    return texts;
}

} // namespace support
