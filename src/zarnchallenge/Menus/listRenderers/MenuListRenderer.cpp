/*
 * Turns a CardItem into a visible card by way of the item's type. Each renderer keeps one card,
 * made by the class the controller names, and commitData refills it whenever the row gets another
 * item. The same type then decides the row's size and the card's offset. The card joins and leaves
 * the display with the row's owner.
 */
#include "zarnchallenge/Menus/listRenderers/MenuListRenderer.hpp"

#include "engine/Menu2D/MenuBase2D.hpp"
#include "engine/Menu2D/MenuGroup2D.hpp"
#include "zarnchallenge/Menus/listRenderers/CardItem.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <map>

namespace zarn {

namespace {

using Card = ChallengeInfoInterface;

// The keys have to match the types given to CardItem::make letter for letter, as the compiler
// cannot check them. The views point at literals and so stay valid.
const std::map<std::string_view, void (Card::*)()> PLAIN_CARDS{
    {"showNewGameMenu", &Card::showNewGameMenu},
    {"showQuickGame", &Card::showQuickGame},
    {"showYourTurn", &Card::showYourTurn},
    {"showYourMore", &Card::showYourMore},
    {"showTheirTurn", &Card::showTheirTurn},
    {"showTheirMore", &Card::showTheirMore},
    {"showCompleted", &Card::showCompleted},
    {"showCompletedMore", &Card::showCompletedMore},
    {"showGameInfo", &Card::showGameInfo},
    {"showMoreGames", &Card::showMoreGames},
    {"showFacebook", &Card::showFacebook},
    {"showFacebookSmall", &Card::showFacebookSmall},
    {"showFacebookInvite", &Card::showFacebookInvite},
    {"showMoreActive", &Card::showMoreActive},
    {"showMoreInvite", &Card::showMoreInvite},
    {"showRandom", &Card::showRandom},
    {"showSearch", &Card::showSearch},
};

// Two types share showNewGame here, so a change to that operation affects both.
const std::map<std::string_view, void (Card::*)(FriendInfo*)> PLAYER_CARDS{
    {"showNewGame", &Card::showNewGame},
    {"showChallengeInfo", &Card::showNewGame},
    {"showPlayGame", &Card::showPlayGame},
    {"showInvite", &Card::showInvite},
};

} // namespace

MenuListRenderer::MenuListRenderer() {
    const ZarnChallenge& controller = ZarnChallenge::getInstance();
    mInfoBox = controller.challengeInfoClass()(this, controller.mAssetManager);
    // The card goes on display at once, so setOwner finds a parent and does not add it a second
    // time.
    mInfoBox->screen().add();
}

void MenuListRenderer::setOwner(rt::ui::List* owner) {
    ListItemRenderer::setOwner(owner);
    // A row without an owner takes its card off the display. The card is kept, and the parent
    // check adds it again only if it was really removed.
    if (engine::MenuBase2D& card = mInfoBox->screen(); !owner)
        card.remove();
    else if (!card.parent())
        card.add();
}

void MenuListRenderer::commitData() {
    const auto* item = dataAs<CardItem>();
    if (!item)
        return;
    Card& card = *mInfoBox;
    // The tables cover the operations with no argument or only a player; the two that also need
    // the match follow by name. A type found nowhere calls nothing, and the card keeps what it
    // showed before.
    if (const auto plain = PLAIN_CARDS.find(item->type); plain != PLAIN_CARDS.end())
        (card.*plain->second)();
    else if (const auto withPlayer = PLAYER_CARDS.find(item->type); withPlayer != PLAYER_CARDS.end())
        (card.*withPlayer->second)(item->player);
    else if (item->type == "updateInfo")
        card.updateInfo(item->player, item->challengeData, item->nudge);
    else if (item->type == "updateCompleteInfo")
        card.updateCompleteInfo(item->player, item->challengeData);
}

void MenuListRenderer::autoSizeIfNeeded() {
    setSizeInternal(mInfoBox->getSize(type()));
}

void MenuListRenderer::layoutChildren() {
    // Centring goes by the group now active, so it has to follow commitData, which may change it.
    // With no active group the card stays where it is.
    if (const auto* group = mInfoBox->mActiveGroup)
        mInfoBox->screen().setPosition(centreFor({group->width(), group->height()}) + mInfoBox->getPosOffset(type()));
}

// The view points into the item's own string and must not outlive the item. A row without a
// CardItem gives an empty type.
std::string_view MenuListRenderer::type() const {
    const auto* item = dataAs<CardItem>();
    return item ? item->type : std::string_view();
}

} // namespace zarn
