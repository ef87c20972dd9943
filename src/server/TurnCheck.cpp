/*
 * Decides whether a state that a client sends can count as its next turn, by replaying the new
 * picks on the stored state and comparing the outcome. The small predicates test raw JSON for
 * shape and range, and playTurn() runs them on the new round before it submits that round.
 * playTurn() changes the stored state in place, whereas isStoredTurn() only reads, to recognise a
 * turn that is already held.
 */
#include "server/TurnCheck.hpp"

#include "shootout/MatchState.hpp"
#include "shootout/Power.hpp"
#include "shootout/SideKeys.hpp"

#include <algorithm>

namespace server {

using namespace shootout;
using rt::Json;
using rt::json::member;

namespace {

const Json& playerRecord(const Json& state, Side side) {
    return member(member(state, "data"), keysOf(side).player);
}

// With a count of 5 this accepts 0 to 4; with a count of 0 the upper bound is -1, so nothing
// passes.
bool isPosition(const Json& value, std::size_t count) {
    return wholeNumber(value, 0, static_cast<int>(count) - 1).has_value();
}

template <class Test>
bool isListOf(const Json& list, std::size_t size, Test test) {
    return list.is_array() && list.size() == size && std::all_of(list.begin(), list.end(), test);
}

bool isShot(const Json& pair) {
    const auto isCoordinate = [](const Json& value) {
        return wholeNumber(value, -GOAL_WIDTH_UNITS, GOAL_WIDTH_UNITS).has_value();
    };
    // isListOf() runs first, so both entries exist and are whole numbers in range before they are
    // indexed and converted.
    return isListOf(pair, 2, isCoordinate) && isInsideGoal({rt::json::toInt(pair[0]), rt::json::toInt(pair[1])});
}

bool isPower(const Json& value) {
    // The bounds alone would let through a value such as 10, between a miss and the weakest legal
    // power; isLegalPower() closes that gap.
    const auto power = wholeNumber(value, MISSED_POWER, MAX_POWER);
    return power && isLegalPower(*power);
}

bool isDive(const Json& value) {
    // The type test must come first, as get_ref() throws on anything but a string.
    return value.is_string() && parseDive(value.get_ref<const std::string&>());
}

Complaint checkPicks(const Json& picks) {
    if (!isListOf(member(picks, "shots"), KICKS_PER_ROUND, isShot))
        return "a round needs five shots inside the goal";
    if (!isListOf(member(picks, "power"), KICKS_PER_ROUND, isPower))
        return "a round needs five powers, each 0 or from 20 to 140";
    if (!isListOf(member(picks, "saves"), KICKS_PER_ROUND, isDive))
        return "a round needs five dives, each left, center or right";
    return std::nullopt;
}

Complaint checkEntrant(const Json& record, const GameItems& items) {
    const Json& bought = member(record, "items");
    // The value -1 stands for no item, so with 10 items in the catalogue -1 to 9 pass.
    const auto isItemOrNone = [&items](const Json& value) {
        return wholeNumber(value, -1, static_cast<int>(items.getItems().size()) - 1).has_value();
    };
    // The list is compared with its own size, so isListOf() here tests only that it is an array
    // and that its entries are valid; the limit is the test before it.
    if (bought.size() > MAX_ITEMS || !isListOf(bought, bought.size(), isItemOrNone))
        return "a player has at most two items, all from the catalogue";
    return checkLook(record, items);
}

/// Whether both hold the same footballer and the same first rounds for one side.
bool samePicks(const MatchView& a, const MatchView& b, Side side, int rounds) {
    for (int round = 0; round < rounds; ++round)
        if (a.picks(side, round) != b.picks(side, round))
            return false;
    // With no rounds to compare, the entrants are not compared either, so a side's first turn may
    // bring its footballer.
    return rounds == 0 || a.entrant(side) == b.entrant(side);
}

bool sameResults(const MatchView& a, const MatchView& b) {
    // Equal counts come first, so that the loop below asks both views only for rounds that each
    // has resolved.
    if (a.resolvedRounds() != b.resolvedRounds())
        return false;
    return std::all_of(BOTH_SIDES.begin(), BOTH_SIDES.end(), [&](Side side) {
        for (int round = 0; round < a.resolvedRounds(); ++round)
            if (a.result(side, round) != b.result(side, round))
                return false;
        return a.score(side) == b.score(side);
    });
}

} // namespace

Complaint checkLook(const Json& record, const GameItems& items) {
    const std::pair<const char*, std::size_t> counts[]{{"skin", Look::SKIN_COUNT},
                                                       {"hair", Look::HAIR_COUNT},
                                                       {"eyes", Look::EYES_COUNT},
                                                       {"mouth", Look::MOUTH_COUNT},
                                                       {"country", items.getCountries().size()}};
    for (const auto& [name, count] : counts)
        if (!isPosition(member(record, name), count))
            return std::string(name) + " is missing or out of range";
    return std::nullopt;
}

bool isStoredTurn(const Json& stored, const Json& sent, Side side) {
    const MatchView was(stored);
    const MatchView now(sent);
    const int rounds = now.pickedRounds(side);
    // Player 2's picks complete a round. After their third picks, Player 1 has 2 rounds resolved
    // and Player 2 has 3.
    const int resolved = side == Side::Player1 ? rounds - 1 : rounds;
    // The stored match may have moved on since, so it may hold more rounds than were sent; only
    // the sent ones have to agree.
    return rounds > 0 && rounds <= was.pickedRounds(side) && now.turn() == opponentOf(side) &&
           now.round() == resolved && samePicks(was, now, side, rounds);
}

Complaint playTurn(Json& stored, const Json& sent, Side side, const GameItems& items) {
    MatchState match(stored);
    const MatchView claimed(sent);
    const Side other = opponentOf(side);
    // Counted before the turn is played, this is also the index of the new round: with 2 rounds
    // picked, the sent state must hold 3, the new one at index 2.
    const int round = match.pickedRounds(side);

    if (match.isOver())
        return "the match is over";
    if (match.turn() != side)
        return "it is not your turn";
    if (claimed.pickedRounds(side) != round + 1)
        return "a turn adds exactly one round of picks";
    if (claimed.pickedRounds(other) != match.pickedRounds(other) ||
        !samePicks(match, claimed, other, match.pickedRounds(other)) || !samePicks(match, claimed, side, round))
        return "earlier picks cannot change";
    const Json& record = playerRecord(sent, side);
    // back() needs a list that is not empty, which is why the round count is checked further up.
    if (auto complaint = checkPicks(member(record, "rounds").back()))
        return complaint;
    // A complaint counts only on a side's first turn. Later, samePicks() has already held the
    // entrant to the stored one.
    if (auto complaint = checkEntrant(record, items); complaint && round == 0)
        return complaint;

    const Entrant entrant = claimed.entrant(side);
    // The stats are looked up in the catalogue, not read from the sent state. From here on
    // `stored` is changed, even if a comparison below still refuses the turn.
    match.submit(entrant, items.getStats(entrant.look.country, entrant.items), claimed.picks(side, round));

    if (claimed.turn() != match.turn() || claimed.round() != match.round() || claimed.maxRounds() != match.maxRounds())
        return "turn, round or maxrounds is not what this turn leads to";
    if (!sameResults(match, claimed))
        return "the scores are not what the picks give";
    return std::nullopt;
}

} // namespace server
