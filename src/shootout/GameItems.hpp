// The teams and the equipment of the game data. Match records name them by their position in
// these two lists.
#pragma once

#include "runtime/core/Json.hpp"
#include "shootout/StatsInfo.hpp"

#include <span>
#include <string>
#include <vector>

namespace shootout {

/// A team or a piece of equipment, with its `data` text already read.
struct GameItem {
    std::string name;
    int cost = 0;
    std::string image;
    StatsInfo stats;
    int ranking = 0;  ///< teams only
    std::string dir;  ///< teams only: folder of the kit's textures
    std::string code; ///< teams only: prefix of the kit's textures
};

class GameItems {
public:
    GameItems() = default;
    /// Reads the `items` of a "gameData" reply; anything else gives empty lists.
    explicit GameItems(const rt::Json& gameData);

    [[nodiscard]] const std::vector<GameItem>& getCountries() const { return mCountries; }
    [[nodiscard]] const std::vector<GameItem>& getItems() const { return mItems; }

    /// A position outside the list gives a blank entry that is free and adds nothing.
    [[nodiscard]] const GameItem& country(int position) const;
    [[nodiscard]] const GameItem& item(int position) const;

    [[nodiscard]] static StatsInfo getLevelStats() { return {}; }
    [[nodiscard]] StatsInfo getStats(int country, std::span<const int> purchasedItems) const;

    /// The coins that a player's first submission commits.
    [[nodiscard]] int getCost(int country, std::span<const int> purchasedItems) const;

private:
    std::vector<GameItem> mCountries;
    std::vector<GameItem> mItems;
};

} // namespace shootout
