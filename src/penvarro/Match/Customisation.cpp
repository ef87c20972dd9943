// A player's first visit: the look, the team and the equipment. Nothing is paid or stored until the first submission.
#include "penvarro/Menus/GameHudMenu.hpp"
#include "penvarro/Menus/GameMenu.hpp"
#include "penvarro/PenvarroGame.hpp"
#include "shootout/Saturate.hpp"
#include "zarnchallenge/Menus/FooterHudMenu.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <fmt/core.h>

namespace penvarro {

using shootout::Look;
using shootout::Side;

namespace {

constexpr double SHOWN_ITEM_UNITS = 200;

// Ties a button to the field of Look that it edits, so that step() can change the chosen feature
// without a case for each. The table below is indexed by EditMode and must keep the order of its
// values.
struct Feature {
    const char* button;
    int Look::*index;
    int count;
};

/// By edit mode.
constexpr std::array<Feature, 4> FEATURES{{
    {"character/hair", &Look::hair, Look::HAIR_COUNT},
    {"character/eyes", &Look::eyes, Look::EYES_COUNT},
    {"character/skin", &Look::skin, Look::SKIN_COUNT},
    {"character/mouth", &Look::mouth, Look::MOUTH_COUNT},
}};

std::string priceText(int cost) {
    return fmt::format("{} Coins", cost);
}

} // namespace

void PenvarroGame::displayCharacter() {
    showWithOwnFigure("character", "StandWithBall_2blink");
    setEditMode(MODE_HAIR);
    offerHint();
}

void PenvarroGame::hideCharacter() {
    hideWithOwnFigure("character");
}

// Also marks the chosen button by moving the frame to its x. The frame's y is left alone, so the
// buttons are expected to stand in one row.
void PenvarroGame::setEditMode(EditMode mode) {
    mEditMode = mode;
    const engine::MenuAsset2D* button = mGameMenu->find(FEATURES[mode].button);
    engine::MenuAsset2D* frame = mGameMenu->find("character/chosen");
    if (button && frame) {
        frame->mPos.x = button->mPos.x;
        frame->updatePos();
    }
}

// One pair of arrows serves three panels, and the state decides what they move. The look is edited
// as a copy and takes effect through setPlayer.
void PenvarroGame::step(Step direction) {
    // Wraps at both ends: with a count of 4, a step on from 3 gives 0 and a step back from 0 gives
    // 3. A step back from a negative index gives 0.
    const auto move = [direction](int& index, auto count) {
        const int last = static_cast<int>(count) - 1;
        if (direction == Step::On)
            index = index >= last ? 0 : index + 1;
        else
            index = index == 0 ? last : std::max(index, 1) - 1;
    };

    Look look = mPlayer1->look();
    if (mState == STATE_CHARACTER) {
        move(look.*FEATURES[mEditMode].index, FEATURES[mEditMode].count);
        mPlayer1->setPlayer(look);
    } else if (mState == STATE_COUNTRY) {
        move(look.country, getCountries().size());
        mPlayer1->setPlayer(look);
        displayFlag();
    } else if (mState == STATE_EQUIPMENT && !getItems().empty()) {
        move(mCurItem, getItems().size());
        displayEquipmentItem();
    }
}

void PenvarroGame::displayCountry() {
    showWithOwnFigure("country", "StandWithBall_2blink");
    displayFlag();
    offerHint();
}

void PenvarroGame::displayFlag() {
    const shootout::GameItem& country = mRecord.items().country(mPlayer1->country());
    mGameMenu->showTeam("country", country);
    mGameMenu->showStats("country", country.stats);
    mGameMenu->setText("country/cost", country.cost == 0 ? "Free" : priceText(country.cost));
    mGameMenu->setText("country/ranking", fmt::format("Ranked: {}", country.ranking));
}

// The price is held only when the team is confirmed, so looking through the teams costs nothing.
void PenvarroGame::doCountry() {
    if (commitCoins(mRecord.items().country(mPlayer1->country()).cost))
        changeState(STATE_EQUIPMENT);
    else
        showError("country", "coinerror");
}

// If the record already has a Player1, the local player is joining as Player2, and the flag goes
// to that side.
void PenvarroGame::hideCountry() {
    const Side slot = mRecord.state().hasPlayer(Side::Player1) ? Side::Player2 : Side::Player1;
    mGameHud->showFlag(slot, mPlayer1->country(), true);
    hideWithOwnFigure("country");
}

void PenvarroGame::displayEquipment() {
    showWithOwnFigure("equipment", "StandWithBall_1blink");
    displayEquipmentItem();
    displayPurchasedEquipmentItem();
    offerHint();
}

// With no items for sale, mCurItem names nothing, so the buy button is disabled and the record is
// not asked.
void PenvarroGame::displayEquipmentItem() {
    mGameMenu->enable("equipment/buy", !getItems().empty());
    if (getItems().empty())
        return;
    const shootout::GameItem& item = mRecord.items().item(mCurItem);
    mGameMenu->showStats("equipment", item.stats);
    mGameMenu->fitImage("equipment/item", mGameMenu->texture(item.image), SHOWN_ITEM_UNITS, SHOWN_ITEM_UNITS);
    mGameMenu->setText("equipment/name", item.name);
    mGameMenu->setText("equipment/cost", priceText(item.cost));
}

void PenvarroGame::displayPurchasedEquipmentItem() {
    mGameMenu->showItems("equipment", mRecord.items(), mPurchasesItems);
}

// The limit is checked before the coins, because commitCoins adds to the held total as soon as it
// succeeds. The same item can be bought again and is then charged and listed again.
void PenvarroGame::buyEquipment() {
    if (mPurchasesItems.size() >= shootout::MAX_ITEMS) {
        showError("equipment", "numbererror");
    } else if (commitCoins(mRecord.items().item(mCurItem).cost)) {
        mPurchasesItems.push_back(mCurItem);
        displayPurchasedEquipmentItem();
    } else {
        showError("equipment", "coinerror");
    }
}

void PenvarroGame::hideEquipment() {
    hideWithOwnFigure("equipment");
}

// Holds a price against the balance without paying it. With 100 coins and 60 held, a price of 40
// leaves 0 and is accepted, while 50 leaves -10 and is refused with nothing changed.
bool PenvarroGame::commitCoins(int cost) {
    // Worked out in 64 bits, so that large costs cannot overflow the subtraction.
    const std::int64_t left = std::int64_t{controller().userData().coins()} - mPurchaseCosts - cost;
    // A free choice passes even when the balance is already short.
    if (left < 0 && cost > 0)
        return false;
    mPurchaseCosts = shootout::saturatingAdd(mPurchaseCosts, cost);
    // The footer is given the whole sum held so far, not just this price.
    footer().holdCoins(mPurchaseCosts);
    return true;
}

// The error takes the place of the panel's info text until doCloseError swaps them back.
void PenvarroGame::showError(const std::string& panel, const std::string& error) {
    mGameMenu->hide(panel + "/info");
    mGameMenu->show(panel + "/" + error);
}

void PenvarroGame::doCloseError() {
    const std::string panel = mState == STATE_COUNTRY ? "country" : "equipment";
    mGameMenu->hide({panel + "/coinerror", panel + "/numbererror"});
    mGameMenu->show(panel + "/info");
}

} // namespace penvarro
