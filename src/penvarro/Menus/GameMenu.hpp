// Every panel of a match. It passes its buttons' actions on to the match, and fills in what several panels share.
#pragma once

#include "penvarro/data/MatchRecord.hpp"
#include "zarnchallenge/Menus/ZarnMenu.hpp"

namespace penvarro {

class PenvarroGame;

class GameMenu : public zarn::ZarnMenu {
public:
    GameMenu(PenvarroGame& match, rt::AssetManager* assets);

    // Each takes the path of a panel, and skips the elements that the panel lacks.
    void showStats(const std::string& panel, const shootout::StatsInfo& stats);
    void showTeam(const std::string& panel, const shootout::GameItem& country);
    void showItems(const std::string& panel, const shootout::GameItems& catalogue, std::span<const int> items);
    /// Name, team, stats and equipment.
    void showPlayer(const std::string& panel, const MatchRecord& record, shootout::Side side);

    /// Puts something that is not of the menu file in front of everything else in a group.
    void place(std::string_view group, std::shared_ptr<rt::DisplayObject> object);
};

} // namespace penvarro
