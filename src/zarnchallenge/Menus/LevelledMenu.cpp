/*
 * Fills its panel anew from the player's record whenever it is added, so one object serves every
 * level-up. The footer stores the new level before it has this screen shown, and add() relies on
 * that. The shield goes up in add() and comes down in remove(), so the two must stay paired.
 */
#include "zarnchallenge/Menus/LevelledMenu.hpp"

#include "engine/Utils.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/Menus/FooterHudMenu.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <fmt/core.h>

namespace zarn {
namespace {

using engine::Utils;

constexpr double RAYS_PACE = 0.1; // of a spinner's

} // namespace

LevelledMenu::LevelledMenu(rt::Sprite* parent, rt::AssetManager* assets) : ZarnMenu(parent, assets) {
    mScalesToScreen = false;
    loadScreen("LevelledUpMenu");
    onAction("exit", [] { controller().hideLevelledUp(); });
}

void LevelledMenu::add() {
    controller().addShield();
    ZarnMenu::add();
    showLevel(controller().mUser().level());
}

void LevelledMenu::remove() {
    controller().removeShield();
    ZarnMenu::remove();
}

void LevelledMenu::advanceTime(double seconds) {
    spin("rays", seconds * RAYS_PACE);
}

void LevelledMenu::showLevel(int level) {
    // A level counts the entries of the table that have been reached, so its own entry is the one before.
    const std::vector<LevelInfo>& table = controller().gameData().levels();
    const auto reached = static_cast<std::size_t>(level);
    // Level 0 has no entry, and a level beyond the table would read past its end. The old texts
    // then stay.
    if (level < 1 || reached > table.size())
        return;

    setText("level", fmt::format("Level {}", level));
    setImage("icon", texture(FooterHudMenu::levelIcon(level)));

    // Level 3 takes its reward from table[2], while table[3] holds the threshold of the next
    // level.
    const int coins = table[reached - 1].coins.value_or(0);
    setText("coins", fmt::format("+{} Coins", Utils::convertThousands(coins)));
    // An entry without coins counts as 0, and its reward group is hidden.
    show("reward", coins > 0);
    setText("stats", reached < table.size()
                         ? fmt::format("Next level at {} XP", Utils::convertThousands(table[reached].xp))
                         : "You have reached the top!");
}

} // namespace zarn
