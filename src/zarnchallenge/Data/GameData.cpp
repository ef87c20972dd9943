/*
 * Builds the item and level lists once, in the constructor, from the JSON that the base record
 * holds; the daily files are read anew on each call.
 */
#include "zarnchallenge/Data/GameData.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zarn {

namespace {

LevelInfo readLevel(const rt::Json& entry) {
    using namespace rt::json;
    LevelInfo level{.level = toInt(member(entry, "level")), .xp = toInt(member(entry, "xp"))};
    // The entry's data is itself JSON kept as text. Without a coins field the reward stays unset,
    // which differs from a reward of 0.
    if (const rt::Json data = parse(toText(member(entry, "data"))); has(data, "coins"))
        level.coins = toInt(member(data, "coins"));
    return level;
}

} // namespace

GameData::GameData(const rt::Json& value) : Record(value) {
    for (const rt::Json& item : rt::json::elements(member("items")))
        mItems.emplace_back(item);
    for (const rt::Json& level : rt::json::elements(member("levels")))
        mLevels.push_back(readLevel(level));
    // Being stable, the sort keeps entries with the same level in the server's order.
    std::ranges::stable_sort(mLevels, {}, &LevelInfo::level);
}

std::vector<Item> GameData::coinPacks() const {
    std::vector<Item> packs;
    std::ranges::copy_if(mItems, std::back_inserter(packs), &Item::isCoinPack);
    return packs;
}

std::optional<std::vector<std::string>> GameData::dailyFiles() const {
    // A missing list gives nullopt, an empty one an empty vector.
    if (!rt::json::has(json(), "dailyFiles"))
        return std::nullopt;
    std::vector<std::string> files;
    for (const rt::Json& file : rt::json::elements(member("dailyFiles")))
        files.push_back(rt::json::toText(file));
    return files;
}

} // namespace zarn
