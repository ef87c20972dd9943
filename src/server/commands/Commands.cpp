/*
 * Turns a command's name into what is needed to run it, and builds the reply shapes that several
 * commands share. One static table ties each name to its access, its function and the rules for
 * its keys; the small builders above it keep those rows short. The commands read some keys without
 * checking their range again, so the limits in a row are part of what its function relies on.
 */
#include "server/commands/Commands.hpp"

#include <algorithm>
#include <limits>

namespace server {

namespace {

using enum Command::Access;
using Kind = KeyRule::Kind;

constexpr int MAX_TEXT_CHARACTERS = 256;
constexpr int MAX_TOKEN_CHARACTERS = 4096;
constexpr int MAX_COINS_AT_ONCE = 1'000'000;

// A minimum of 0 admits an empty text, so a command that takes such a key must cope with one, as
// createChallenge does with friendName.
constexpr KeyRule text(std::string_view key, int max = MAX_TEXT_CHARACTERS) {
    return {key, Kind::Text, 0, max};
}

constexpr KeyRule filledText(std::string_view key, int max) {
    return {key, Kind::Text, 1, max};
}

// completeQuickGame casts "win" straight to Outcome, so that row's range and the enumeration must
// change together.
constexpr KeyRule integer(std::string_view key, std::int64_t min, std::int64_t max) {
    return {key, Kind::Integer, min, max};
}

constexpr KeyRule challengeId(std::string_view key) {
    return integer(key, 0, std::numeric_limits<std::int64_t>::max());
}

constexpr KeyRule object(std::string_view key) {
    return {key, Kind::Object};
}

// Zero is a valid amount: chargeCoins then leaves the user unsaved and the turn goes ahead.
constexpr KeyRule COINS = integer("coins", 0, MAX_COINS_AT_ONCE);

} // namespace

// Scans for an exact, case-sensitive match and returns null for an unknown name. The table is
// built on the first call and lives until the program ends, so callers may keep the pointer.
const Command* findCommand(std::string_view name) {
    using namespace commands;
    // clang-format off
    static const Command table[]{
        {"login", Changes, login,
            {text("oldid", MAX_ID_CHARACTERS), text("name"), text("deviceID"), text("platform"), text("email")}},
        {"updateName", Changes, updateName, {filledText("name", MAX_NAME_CHARACTERS)}},
        {"update", Changes, updateSettings, {object("data")}},
        {"updateToken", Changes, updateToken, {text("token", MAX_TOKEN_CHARACTERS)}},
        {"updateplayerinfo", Changes, updateLook, {object("player")}},
        {"gainCoins", Changes, gainCoins, {COINS}},
        {"completePurchase", Reads, notePurchase, {text("name")}},
        {"startPurchase", Reads, notePurchase, {text("name")}},
        {"playAdColony", Reads, noteVideo, {COINS}},
        {"gameData", Anyone, gameData, {}},

        {"challengeData", Reads, listChallenges, {}},
        {"challenge", Changes, createChallenge,
            {filledText("friendID", MAX_ID_CHARACTERS), text("friendName"), object("state")}},
        {"challengeinfo", Reads, readChallenge, {challengeId("challengeID")}},
        {"updatechallengedata", Changes, submitTurn,
            {challengeId("gameID"), object("state"), text("action"), COINS, {"quickgame", Kind::Boolean}}},
        {"completechallengedata", Changes, completeChallenge,
            {challengeId("gameID"), integer("completed", 1, 2), text("action")}},
        {"completequickgame", Changes, completeQuickGame, {integer("win", 0, 2)}},
        {"nudge", Changes, nudge, {challengeId("gameID")}},

        {"quickgame", Changes, quickGame, {}},
        {"randomGame", Reads, randomOpponent, {}},
        {"randomfriends", Anyone, randomFriends, {}},
        {"friends", Anyone, friendActivity, {object("friends")}},
    };
    // clang-format on
    const auto* found = std::find_if(std::begin(table), std::end(table),
                                     [name](const Command& command) { return command.name == name; });
    return found == std::end(table) ? nullptr : found;
}

rt::Json refuse(std::string reason) {
    return {{"status", false}, {"error", std::move(reason)}};
}

// Reads the user as it stands now, so commands call this after their changes; withGains adds its
// own members to the result.
rt::Json withUserData(const User& user) {
    return {{"userdata", user.userData()}};
}

} // namespace server
