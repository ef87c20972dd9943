/*
 * Reads the catalogue file into a Catalogue, or into one line that says what went wrong. load()
 * parses the file and readCatalogue() fills the parts in order, with GameItems built from gameData
 * once items and levels are in it. The helpers look up required keys with at(), so a missing one
 * throws out of every level into the single catch in load(), and no half-filled catalogue gets
 * out.
 */
#include "server/Catalogue.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace server {

using rt::Json;

namespace {

Reward readReward(const Json& record) {
    return {record.at("coins"), record.at("xp")};
}

HousePlayer readHousePlayer(const Json& record) {
    return {.id = record.at("id"),
            .name = record.at("name"),
            .entrant = {shootout::Look::fromJson(record.at("look")), record.at("items")},
            .aims = record.at("aims"),
            .dives = record.at("dives"),
            .missPercent = record.at("missPercent")};
}

// The defaults go in first and update() lays the record over them: a record without a cost keeps
// 0, one with a cost of 50 gets 50. "data" has no default and must be present; clients get it as a
// string of JSON, not as a nested object.
void addItems(Json& items, const Json& records, const char* type, const char* subtype) {
    for (const Json& record : records) {
        Json item{{"type", type}, {"subtype", subtype}, {"description", ""},
                  {"cost", 0},    {"iapname", ""},      {"iapcost", ""}};
        item.update(record);
        item["data"] = record.at("data").dump();
        items.push_back(std::move(item));
    }
}

/// A client's level is the number of entries reached, and it announces that level by the number of
/// the entry after them. Counting the entries from 0 makes the two agree.
Json readLevels(const Json& records) {
    // Starts as an array, so that a file without levels yields [] and not null.
    Json levels = Json::array();
    for (const Json& record : records) {
        const int coins = record.at("coins");
        // An entry that gives no coins carries "{}", one that gives 50 carries {"coins":50}, again
        // as text.
        const Json data = coins > 0 ? Json{{"coins", coins}} : Json::object();
        levels.push_back({{"level", levels.size()}, {"xp", record.at("xp")}, {"data", data.dump()}});
    }
    return levels;
}

Catalogue readCatalogue(const Json& file) {
    Catalogue catalogue;
    catalogue.startingCoins = file.at("startingCoins");
    catalogue.win = readReward(file.at("rewards").at("win"));
    catalogue.draw = readReward(file.at("rewards").at("draw"));
    catalogue.loss = readReward(file.at("rewards").at("loss"));

    Json& items = catalogue.gameData["items"];
    addItems(items, file.at("coinPacks"), "system", "coins");
    addItems(items, file.at("teams"), "game", "country");
    addItems(items, file.at("equipment"), "game", "item");
    catalogue.gameData["levels"] = readLevels(file.at("levels"));
    catalogue.items = shootout::GameItems(catalogue.gameData);

    // A pack without an iapname throws here, although addItems() has given its item an empty one.
    for (const Json& pack : file.at("coinPacks"))
        catalogue.products.insert(pack.at("iapname").get<std::string>());
    for (const Json& record : file.at("housePlayers"))
        catalogue.housePlayers.push_back(readHousePlayer(record));
    return catalogue;
}

} // namespace

std::optional<Catalogue> Catalogue::load(const std::filesystem::path& file, std::string& error) {
    std::string reason = "the file cannot be opened";
    if (std::ifstream stream(file); stream) {
        // The library's checked accessors throw, and their message names what is wrong.
        try {
            Catalogue catalogue = readCatalogue(Json::parse(stream));
            // housePlayer() falls back on front(), which needs a list that is not empty; for a
            // loaded catalogue this check guarantees it.
            if (!catalogue.items.getCountries().empty() && catalogue.housePlayers.size() >= 2)
                return catalogue;
            reason = "it needs a team and two house players";
        } catch (const std::exception& failure) {
            reason = failure.what();
        }
    }
    error = fmt::format("cannot read the catalogue {}: {}", file.string(), reason);
    return std::nullopt;
}

// Where two share an id, the first wins. The reference points into housePlayers and holds only as
// long as that list is left alone.
const HousePlayer& Catalogue::housePlayer(const std::string& id) const {
    const auto found = std::find_if(housePlayers.begin(), housePlayers.end(),
                                    [&id](const HousePlayer& player) { return player.id == id; });
    return found == housePlayers.end() ? housePlayers.front() : *found;
}

} // namespace server
