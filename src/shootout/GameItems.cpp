/*
 * Sorts the game data's records into teams and equipment, then adds up what a player's choice
 * costs and gives. The constructor fills both lists once. Lookups go by position and fall back to
 * a blank entry, so getStats and getCost need no range checks of their own.
 */
#include "shootout/GameItems.hpp"

#include "shootout/Saturate.hpp"

#include <nlohmann/json.hpp>

namespace shootout {

using rt::json::member;
using rt::json::toInt;
using rt::json::toText;

namespace {

GameItem readItem(const rt::Json& record) {
    // `data` is itself JSON in text form and needs a second parse. The result stays in a named
    // local because `stats` refers into it.
    const rt::Json data = rt::json::parse(toText(member(record, "data")));
    const rt::Json& stats = member(data, "stats");
    return {.name = toText(member(record, "name")),
            .cost = toInt(member(record, "cost")),
            .image = toText(member(data, "image")),
            .stats = {.power = toInt(member(stats, "power")),
                      .save = toInt(member(stats, "save")),
                      .accuracy = toInt(member(stats, "accuracy"))},
            .ranking = toInt(member(data, "ranking")),
            .dir = toText(member(data, "dir")),
            .code = toText(member(data, "code"))};
}

const GameItem& entryOrBlank(const std::vector<GameItem>& list, int position) {
    static const GameItem blank;
    // A negative position turns into a huge index, so one comparison rejects both ends: -1 and
    // size() alike give the blank.
    const auto index = static_cast<std::size_t>(position);
    return index < list.size() ? list[index] : blank;
}

void add(StatsInfo& sum, const StatsInfo& more) {
    sum.power = saturatingAdd(sum.power, more.power);
    sum.save = saturatingAdd(sum.save, more.save);
    sum.accuracy = saturatingAdd(sum.accuracy, more.accuracy);
}

} // namespace

GameItems::GameItems(const rt::Json& gameData) {
    // Order is kept and positions count per list: the records country, item, country give
    // countries 0 and 1 and item 0. Skipped records take up no position.
    for (const rt::Json& record : rt::json::elements(member(gameData, "items"))) {
        if (toText(member(record, "type")) != "game")
            continue;
        const std::string subtype = toText(member(record, "subtype"));
        if (subtype == "country")
            mCountries.push_back(readItem(record));
        else if (subtype == "item")
            mItems.push_back(readItem(record));
    }
}

const GameItem& GameItems::country(int position) const {
    return entryOrBlank(mCountries, position);
}

const GameItem& GameItems::item(int position) const {
    return entryOrBlank(mItems, position);
}

StatsInfo GameItems::getStats(int country, std::span<const int> purchasedItems) const {
    StatsInfo stats = getLevelStats();
    add(stats, this->country(country).stats);
    // A position listed twice counts twice.
    for (const int position : purchasedItems)
        add(stats, item(position).stats);
    return stats;
}

int GameItems::getCost(int country, std::span<const int> purchasedItems) const {
    int cost = this->country(country).cost;
    for (const int position : purchasedItems)
        cost = saturatingAdd(cost, item(position).cost);
    return cost;
}

} // namespace shootout
