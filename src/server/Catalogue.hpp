// What catalogue.json says: teams, equipment, coin packs, levels, rewards and the house players.
#pragma once

#include "server/HousePlayer.hpp"
#include "shootout/GameItems.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <set>

namespace server {

struct Reward {
    int coins = 0;
    int xp = 0;
};

struct Catalogue {
    int startingCoins = 0;
    Reward win;
    Reward draw;
    Reward loss;
    rt::Json gameData; ///< `items` and `levels`, as clients get them
    shootout::GameItems items;
    std::set<std::string> products; ///< the coin packs' store names
    std::vector<HousePlayer> housePlayers;

    [[nodiscard]] static std::optional<Catalogue> load(const std::filesystem::path& file, std::string& error);

    /// Someone who has left the catalogue but is still in a match is played by the first.
    [[nodiscard]] const HousePlayer& housePlayer(const std::string& id) const;
};

} // namespace server
