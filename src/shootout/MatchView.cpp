/*
 * Turns a match's JSON into typed values and checks that its counters fit together. Readers look
 * members up afresh on every call, so they follow changes to the JSON, and damaged members yield
 * defaults. Both well-formedness checks share roundsAgree and differ in what they expect of
 * Player1's picks. kick joins one side's shot with the other side's dive and the recorded result.
 */
#include "shootout/MatchView.hpp"

#include "shootout/Saturate.hpp"
#include "shootout/SideKeys.hpp"

#include <nlohmann/json.hpp>

namespace shootout {

using rt::json::element;
using rt::json::member;
using rt::json::toInt;

namespace {

int lengthOf(const rt::Json& list) {
    return static_cast<int>(rt::json::size(list));
}

/// A negative index wraps to one far past the end, where every list reads as missing.
const rt::Json& entry(const rt::Json& list, int index) {
    return element(list, static_cast<std::size_t>(index));
}

const rt::Json& playerRecord(const rt::Json& state, Side side) {
    return member(member(state, "data"), keysOf(side).player);
}

const rt::Json& roundInfo(const rt::Json& state) {
    return member(member(state, "data"), "roundinfo");
}

} // namespace

std::string outcomeText(Outcome outcome, std::string_view name1, std::string_view name2) {
    if (outcome == Outcome::Drawn)
        return "The game was Drawn!";
    return std::string(outcome == Outcome::Player1Won ? name1 : name2) + " Won the game!";
}

bool MatchView::isWellFormed() const {
    // The raw number is used because turn() would take 7 for Player2. With `round` 2 and `turn` 1,
    // Player1 needs three rounds of picks, Player2 and `roundinfo` two. roundsAgree runs first and
    // bounds `round`, so the sum cannot overflow.
    const int awaited = toInt(member(*mState, "turn"));
    return roundsAgree(awaited) && pickedRounds(Side::Player1) == round() + awaited;
}

bool MatchView::isWellFormedQuickGame() const {
    // Without a player1 record his picks read as power 0, which never scores, so Player2 can still
    // play.
    const bool isRecorded = !hasPlayer(Side::Player1) || pickedRounds(Side::Player1) == maxRounds();
    return toInt(member(*mState, "turn")) == 1 && roundsAgree(1) && isRecorded;
}

bool MatchView::roundsAgree(int awaited) const {
    const rt::Json& data = member(*mState, "data");
    // A null `data` passes as a match without picks.
    if (!(data.is_object() || data.is_null()) || (awaited != 0 && awaited != 1))
        return false;
    // In a match of five rounds, `round` 5 is accepted with `turn` 0, which is the finished match.
    // With `turn` 1 it may be 4 at most, since Player2 still has a round to complete.
    if (maxRounds() < 1 || maxRounds() > MAX_ROUNDS || round() < 0 || round() > maxRounds() - awaited)
        return false;
    return resolvedRounds() == round() && pickedRounds(Side::Player2) == round();
}

int MatchView::maxRounds() const {
    return toInt(member(*mState, "maxrounds"));
}

int MatchView::round() const {
    return toInt(member(*mState, "round"));
}

Side MatchView::turn() const {
    return toInt(member(*mState, "turn")) == 0 ? Side::Player1 : Side::Player2;
}

int MatchView::score(Side side) const {
    // The total may be stored as a number or as decimal text, so it is read through toInt.
    return toInt(member(*mState, keysOf(side).score));
}

Outcome MatchView::outcome() const {
    const int score1 = score(Side::Player1);
    const int score2 = score(Side::Player2);
    if (score1 == score2)
        return Outcome::Drawn;
    return score1 > score2 ? Outcome::Player1Won : Outcome::Player2Won;
}

bool MatchView::hasPlayer(Side side) const {
    return playerRecord(*mState, side).is_object();
}

Entrant MatchView::entrant(Side side) const {
    const rt::Json& record = playerRecord(*mState, side);
    const rt::Json& items = member(record, "items");
    Entrant entrant{Look::fromJson(record), {}};
    // Entries past the limit are dropped: [3, 7, 9] gives 3 and 7. Whether a position exists in
    // the equipment list is not checked here.
    for (int i = 0; i < lengthOf(items) && entrant.items.size() < MAX_ITEMS; ++i)
        entrant.items.push_back(toInt(entry(items, i)));
    return entrant;
}

int MatchView::pickedRounds(Side side) const {
    return lengthOf(member(playerRecord(*mState, side), "rounds"));
}

RoundPicks MatchView::picks(Side side, int roundIndex) const {
    const rt::Json& record = entry(member(playerRecord(*mState, side), "rounds"), roundIndex);
    const rt::Json& shots = member(record, "shots");
    const rt::Json& power = member(record, "power");
    const rt::Json& saves = member(record, "saves");
    RoundPicks picks;
    // Runs over the fixed number of kicks, not over the lists: a short list leaves power 0, which
    // checkGoal never scores, and surplus entries are ignored.
    for (std::size_t kick = 0; kick < KICKS_PER_ROUND; ++kick) {
        const rt::Json& point = element(shots, kick);
        picks.shots[kick] = {toInt(element(point, 0)), toInt(element(point, 1))};
        picks.power[kick] = toInt(element(power, kick));
        picks.saves[kick] = parseDive(rt::json::toText(element(saves, kick))).value_or(Dive::Center);
    }
    return picks;
}

int MatchView::resolvedRounds() const {
    return lengthOf(roundInfo(*mState));
}

RoundResult MatchView::result(Side side, int roundIndex) const {
    // Reports what MatchState::resolve recorded and does not work the goals out again from the
    // picks.
    const rt::Json& record = entry(roundInfo(*mState), roundIndex);
    const rt::Json& actions = member(record, "actions");
    RoundResult result{.scoreBefore = toInt(member(record, keysOf(side).score)),
                       .scoreAfter = toInt(member(record, keysOf(side).scoreEnd))};
    for (std::size_t kick = 0; kick < KICKS_PER_ROUND; ++kick) {
        const rt::Json& players = member(element(actions, kick), "players");
        result.scored[kick] = rt::json::toBool(member(entry(players, static_cast<int>(side)), "score"));
    }
    return result;
}

int MatchView::points(Side side, int roundIndex) const {
    const rt::Json& record = entry(roundInfo(*mState), roundIndex);
    // Both starting totals are required, whichever side is asked for.
    if (!rt::json::has(record, "score1") || !rt::json::has(record, "score2"))
        return 0;
    const RoundResult totals = result(side, roundIndex);
    // The totals come from the record and may be extreme, so the difference is taken in 64 bits
    // and then brought back to int. From "3" to "5" gives 2.
    return saturate(std::int64_t{totals.scoreAfter} - totals.scoreBefore);
}

Kick MatchView::kick(Side shooter, int roundIndex, int kickIndex) const {
    // A negative index becomes a huge one and fails the same test; the arrays below do not check
    // their index.
    const auto index = static_cast<std::size_t>(kickIndex);
    if (index >= KICKS_PER_ROUND)
        return {};
    const RoundPicks shots = picks(shooter, roundIndex);
    return {.shot = shots.shots[index],
            .power = shots.power[index],
            .dive = picks(opponentOf(shooter), roundIndex).saves[index],
            .goal = result(shooter, roundIndex).scored[index]};
}

} // namespace shootout
