// Commands that find the sender someone to play against.

#include "server/commands/Commands.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace server::commands {

using rt::Json;

namespace {

constexpr std::int64_t RECENTLY_SECONDS = std::int64_t{3} * 24 * 60 * 60;
/// Opponents are drawn from this many of the players seen last.
constexpr std::size_t CANDIDATES = 40;
constexpr std::size_t RANDOM_FRIENDS = 6;
constexpr std::size_t MAX_FRIENDS_ASKED = 30;
constexpr int RECORDING_DRAWS = 8;

using Keys = std::vector<std::int64_t>;

Keys houseKeys(World& world) {
    Keys keys;
    for (const HousePlayer& player : world.catalogue.housePlayers)
        if (const auto user = world.users.find(player.id))
            keys.push_back(user->key);
    return keys;
}

/// Moves players at random from `pool` to `drawn` until that holds `count`.
void drawFrom(Keys pool, const Keys& excluded, std::size_t count, Keys& drawn, rt::Random& random) {
    std::erase_if(pool,
                  [&excluded](std::int64_t key) { return std::binary_search(excluded.begin(), excluded.end(), key); });
    while (drawn.size() < count && !pool.empty()) {
        const auto chosen = pool.begin() + random.below(static_cast<int>(pool.size()));
        drawn.push_back(*chosen);
        pool.erase(chosen);
    }
}

/// People first and then house players, none of whom is already playing the sender.
Keys drawOpponents(Call& call, std::size_t count) {
    World& world = call.world;
    Keys busy = world.challenges.openOpponents(call.user);
    busy.push_back(call.user.key);
    std::sort(busy.begin(), busy.end());

    Keys drawn;
    drawFrom(world.users.activeSince(call.now - RECENTLY_SECONDS, CANDIDATES + busy.size()), busy, count, drawn,
             world.random);
    if (drawn.size() < count)
        drawFrom(houseKeys(world), busy, count, drawn, world.random);
    return drawn;
}

/// A match that the sender had no part in and, where there is a choice, did not get last time.
std::optional<Challenge> drawRecording(Call& call) {
    World& world = call.world;
    const std::int64_t last = world.quickGames.lastHandedOut(call.user);
    const std::int64_t all = world.quickGames.recordingCount();
    // The oldest recordings are the house's, so someone who played most of the others still
    // finds one.
    const std::int64_t oldest =
        std::min<std::int64_t>(all, std::ssize(world.catalogue.housePlayers) * RECORDINGS_PER_HOUSE_PLAYER);

    std::optional<Challenge> repeat;
    for (int draw = 0; draw < 2 * RECORDING_DRAWS; ++draw) {
        const auto range = static_cast<int>(draw < RECORDING_DRAWS ? all : oldest);
        auto match = world.challenges.find(world.quickGames.recording(1 + world.random.below(range)));
        if (!match || match->sideOf(call.user))
            continue;
        if (match->id != last)
            return match;
        repeat = std::move(match);
    }
    return repeat;
}

} // namespace

Json quickGame(Call& call) {
    std::optional<Challenge> match = drawRecording(call);
    if (!match)
        return refuse("there is no recorded match");
    call.world.quickGames.handOut(call.user, match->id);
    const User recorded = call.world.users.get(match->player1);
    Json record = std::move(*match).record(recorded, call.user, shootout::Side::Player2);
    record["my_turn"] = true;
    record["last_nudge"] = 0;
    record["state"]["lastaction"] = "";
    Json reply;
    reply["games"].push_back(std::move(record));
    return reply;
}

Json randomOpponent(Call& call) {
    Keys drawn = drawOpponents(call, 1);
    if (drawn.empty()) {
        // A house player does not mind a second match.
        drawFrom(houseKeys(call.world), {}, 1, drawn, call.world.random);
    }
    Json reply;
    if (!drawn.empty())
        reply["friend"] = call.world.users.get(drawn.front()).reference();
    return reply;
}

Json randomFriends(Call& call) {
    Json references = Json::array();
    for (const std::int64_t key : drawOpponents(call, RANDOM_FRIENDS))
        references.push_back(call.world.users.get(key).reference());
    return {{"randomfriends", std::move(references)}};
}

Json friendActivity(Call& call) {
    const Json& ids = rt::json::member(call.request.object(), "friendlist");
    if (!ids.is_array() || ids.size() > MAX_FRIENDS_ASKED)
        return refuse(fmt::format("friendlist must be a list of at most {} ids", MAX_FRIENDS_ASKED));
    Json entries = Json::array();
    for (const Json& id : ids) {
        if (const auto user = call.world.users.find(rt::json::toText(id)); user && user->hasAccount()) {
            entries.push_back({{"userid", user->id},
                               {"deviceid", user->kind},
                               {"last_time", user->isHouse() ? call.now : user->lastSeen}});
        }
    }
    return {{"friends", std::move(entries)}};
}

} // namespace server::commands
