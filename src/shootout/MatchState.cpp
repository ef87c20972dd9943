/*
 * Writes turns into a match's JSON. submit appends picks for the side that is due, and once
 * Player2 has picked, resolve scores both halves and appends the round to `roundinfo`. The
 * inherited readers look at the same JSON and see each change at once, so the order of the steps
 * matters. startQuickGame rewinds a record so that Player2 plays against Player1's stored picks.
 */
#include "shootout/MatchState.hpp"

#include "shootout/Saturate.hpp"
#include "shootout/SideKeys.hpp"

#include <nlohmann/json.hpp>

namespace shootout {

using rt::Json;

namespace {

// A damaged record may hold anything where an object or a list belongs; it is replaced.
Json& asObject(Json& value) {
    if (!value.is_object())
        value = Json::object();
    return value;
}

Json& asList(Json& value) {
    if (!value.is_array())
        value = Json::array();
    return value;
}

Json& dataOf(Json& state) {
    // Creates `data` if it is absent, after turning a damaged state into an empty object.
    return asObject(asObject(state)["data"]);
}

Json newPlayerRecord(const Entrant& entrant, const StatsInfo& stats) {
    Json record = entrant.look.toJson();
    record["power"] = stats.power;
    record["save"] = stats.save;
    record["accuracy"] = stats.accuracy;
    record["combo"] = 0;
    record["items"] = entrant.items;
    record["sequence"] = Json::array();
    return record;
}

Json toJson(const RoundPicks& picks) {
    Json record;
    // Three parallel lists indexed by kick, the form that MatchView::picks reads.
    for (std::size_t kick = 0; kick < KICKS_PER_ROUND; ++kick) {
        record["shots"].push_back(std::array{picks.shots[kick].x, picks.shots[kick].y});
        record["power"].push_back(picks.power[kick]);
        record["saves"].push_back(diveName(picks.saves[kick]));
    }
    return record;
}

} // namespace

Json MatchState::newMatch(int maxRounds) {
    return {{"maxrounds", maxRounds}, {"turn", 0}, {"round", 0}, {"score1", 0}, {"score2", 0},
            {"data", Json::object()}};
}

void MatchState::submit(const Entrant& entrant, const StatsInfo& stats, const RoundPicks& picks) {
    const Side side = turn();
    Json& player = dataOf(*mState)[keysOf(side).player];
    // Look, stats and items are fixed by a side's first submission; later ones only add picks.
    if (!player.is_object())
        player = newPlayerRecord(entrant, stats);
    asList(player["rounds"]).push_back(toJson(picks));
    setTurn(opponentOf(side));

    if (side == Side::Player2) {
        // The counter moves first: when it goes from 0 to 1 and `roundinfo` is empty, the two
        // differ and round 0 is resolved. If `roundinfo` already holds that entry, they agree and
        // the round is not scored twice.
        const int roundIndex = round();
        (*mState)["round"] = saturatingAdd(roundIndex, 1);
        if (resolvedRounds() != round())
            resolve(roundIndex);
    }
}

void MatchState::resolve(int roundIndex) {
    Json record;
    Json& actions = record["actions"];
    for (const Side side : BOTH_SIDES) {
        const SideKeys keys = keysOf(side);
        // score(side) has to be read before the new total replaces it below: 3 with two goals is
        // stored as "5".
        const RoundResult result =
            resolveRound(picks(side, roundIndex), picks(opponentOf(side), roundIndex), score(side));
        // Totals are numbers until the first round is resolved and decimal texts from then on.
        record[keys.score] = mState->value(keys.score, Json(0));
        record[keys.goals] = result.goals();
        record[keys.scoreEnd] = (*mState)[keys.score] = std::to_string(result.scoreAfter);
        for (std::size_t kick = 0; kick < KICKS_PER_ROUND; ++kick) {
            actions[kick]["turn"] = kick;
            // BOTH_SIDES starts with Player1, so a side's place in `players` equals its enum
            // value, which MatchView::result uses as the index.
            actions[kick]["players"].emplace_back()["score"] = result.scored[kick];
        }
    }
    asList(dataOf(*mState)["roundinfo"]).push_back(std::move(record));
}

void MatchState::startQuickGame() {
    Json& data = dataOf(*mState);
    data.erase("player2");
    data.erase("roundinfo");
    for (const char* counter : {"round", "score1", "score2"})
        (*mState)[counter] = 0;
    // submit passes the turn on to Player1, whose picks are already there, so setTurn has to give
    // it back to Player2 before each further round.
    setTurn(Side::Player2);
}

void MatchState::setTurn(Side side) {
    asObject(*mState)["turn"] = static_cast<int>(side);
}

} // namespace shootout
