/*
 * Ties the buttons of the match's panels to the match and writes players' data into the panels.
 * The constructor loads the menu file and connects each token of a table to a method of
 * PenvarroGame, so a press runs the match's code directly. The filling methods build element paths
 * from the panel's path, which lets one method serve several panels; showPlayer combines the
 * others for one side of the record. Objects owned elsewhere, such as figures and the ball, come
 * in through place.
 */
#include "penvarro/Menus/GameMenu.hpp"

#include "penvarro/PenvarroGame.hpp"
#include "runtime/display/InputEvents.hpp"

#include <fmt/core.h>

namespace penvarro {

namespace {

constexpr double BOUGHT_ITEM_UNITS = 180;

// Pairs an action's name in the menu file with the match's method for it. The methods take no
// arguments, so an action that carries a value cannot be listed here.
struct Route {
    const char* token;
    void (PenvarroGame::*operation)();
};

// The tokens have to match the menu file letter for letter, and several differ from the method's
// name: "endGame" runs hideResults and "shots" runs doShotComplete.
constexpr auto ROUTES = std::to_array<Route>({
    {"endChallenge", &PenvarroGame::doChallengeInfo},
    {"tutorial", &PenvarroGame::doTutorial},
    {"closetutorial", &PenvarroGame::closeTutorial},
    {"skin", &PenvarroGame::doSkin},
    {"hair", &PenvarroGame::doHair},
    {"eyes", &PenvarroGame::doEyes},
    {"mouth", &PenvarroGame::doMouth},
    {"left", &PenvarroGame::doLeftClick},
    {"right", &PenvarroGame::doRightClick},
    {"character", &PenvarroGame::doCharacter},
    {"country", &PenvarroGame::doCountry},
    {"buy", &PenvarroGame::buyEquipment},
    {"closeerror", &PenvarroGame::doCloseError},
    {"equipment", &PenvarroGame::doEquipment},
    {"shoot", &PenvarroGame::doShot},
    {"shots", &PenvarroGame::doShotComplete},
    {"saves", &PenvarroGame::doSaves},
    {"playgame", &PenvarroGame::startGameSession},
    {"endGame", &PenvarroGame::hideResults},
    {"retry", &PenvarroGame::doRetry},
    {"leave", &PenvarroGame::doLeave},
});

} // namespace

GameMenu::GameMenu(PenvarroGame& match, rt::AssetManager* assets) : ZarnMenu(&match, assets) {
    mCreateAll = false;
    loadFile("game");

    for (const Route& route : ROUTES)
        onAction(route.token, rt::tied(&match, route.operation));
    // This action brings its direction along as text, which pickAction parses and drops if it is
    // not a known dive.
    onActionWithValue("pick", rt::tied(&match, &PenvarroGame::pickAction));

    // The ball crosses a whole zone in the time between a press and its release, so this button acts on the press.
    if (engine::MenuAsset2D* shoot = find("shots/powerbar/shoot")) {
        // Goes through the same "shoot" action as the table. Should the release trigger it once
        // more, doShot finds as many powers as markers and does nothing.
        shoot->addEventListener(rt::TouchEvent::TOUCH, this, [this](rt::TouchEvent& event) {
            if (event.phase() == rt::TouchPhase::Began)
                doMenuAction("shoot", &event);
        });
    }
}

void GameMenu::showStats(const std::string& panel, const shootout::StatsInfo& stats) {
    setText(panel + "/power", fmt::format("Power: {}", stats.power));
    setText(panel + "/accuracy", fmt::format("Accuracy: {}", stats.accuracy));
    setText(panel + "/save", fmt::format("Save: {}", stats.save));
}

void GameMenu::showTeam(const std::string& panel, const shootout::GameItem& country) {
    setText(panel + "/country", country.name);
    setImage(panel + "/flag", texture(country.image));
}

void GameMenu::showItems(const std::string& panel, const shootout::GameItems& catalogue, std::span<const int> items) {
    // Goes through the slots and not the items, so that pictures left from another player are
    // hidden. With two items, obj1 and obj2 are filled and later slots are hidden; items beyond
    // MAX_ITEMS are not drawn.
    for (std::size_t slot = 0; slot < shootout::MAX_ITEMS; ++slot) {
        const std::string image = fmt::format("{}/obj{}", panel, slot + 1);
        if (slot < items.size())
            fitImage(image, texture(catalogue.item(items[slot]).image), BOUGHT_ITEM_UNITS, BOUGHT_ITEM_UNITS);
        show(image, slot < items.size());
    }
}

// The entrant is held in a local variable because showItems takes only a view of its items. The
// stats are worked out from the country and those items together.
void GameMenu::showPlayer(const std::string& panel, const MatchRecord& record, shootout::Side side) {
    const shootout::Entrant entrant = record.entrant(side);
    setText(panel + "/name", record.name(side));
    showTeam(panel, record.items().country(entrant.look.country));
    showStats(panel, record.items().getStats(entrant.look.country, entrant.items));
    showItems(panel, record.items(), entrant.items);
}

// If the menu has no such group, nothing is added and this reference to the object is simply
// released.
void GameMenu::place(std::string_view group, std::shared_ptr<rt::DisplayObject> object) {
    if (engine::MenuAsset2D* holder = find(group))
        holder->addChild(std::move(object));
}

} // namespace penvarro
