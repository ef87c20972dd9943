/*
 * Sets up the database for a run and carries out the steps around a turn: the house player's
 * answer, the closing line, the recording and the reward. prepare() seats the house players, and
 * in a new file lets them play each other through the same finishTurn() that other matches use.
 * Turns are worked out on the challenge's state in memory and reach the store when finishTurn()
 * saves it.
 */
#include "server/World.hpp"

#include "server/store/Schema.hpp"
#include "shootout/MatchState.hpp"

#include <chrono>

namespace server {

using shootout::MatchView;
using shootout::Outcome;
using shootout::Side;

namespace {

// False for a draw as well as for a loss, so callers deal with Outcome::Drawn first.
bool hasWon(Outcome outcome, Side side) {
    return outcome == (side == Side::Player1 ? Outcome::Player1Won : Outcome::Player2Won);
}

} // namespace

World::World(const std::filesystem::path& file, Catalogue loaded, std::uint64_t seed)
    : catalogue(std::move(loaded)), random(seed), database(file) {}

bool World::prepare() {
    Transaction transaction(database, Transaction::Mode::Write);
    const SchemaState schema = migrate(database);
    if (schema == SchemaState::TooNew)
        return false;
    std::vector<User> house;
    for (const HousePlayer& player : catalogue.housePlayers) {
        User user = users.find(player.id).value_or(User{.id = player.id, .kind = KIND_HOUSE, .name = player.name});
        // Key 0 marks a user that is not stored yet; a house player found from an earlier run is
        // kept as it is.
        if (user.key == 0)
            users.add(user);
        house.push_back(user);
    }
    // Only a newly created file gets the recordings, so a restart does not add them again.
    if (schema == SchemaState::Created)
        recordHouseMatches(house);
    const auto microseconds = std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1);
    served.startRun(microseconds);
    transaction.commit();
    return true;
}

void World::recordHouseMatches(const std::vector<User>& house) {
    // Each house player meets the next one, wrapping round: with 3 players there are 12 matches,
    // and match 2 pairs index 2 with index 0. Without house players the loop never runs, so
    // nothing is divided by zero.
    for (std::size_t match = 0; match < house.size() * RECORDINGS_PER_HOUSE_PLAYER; ++match) {
        const User& first = house[match % house.size()];
        Challenge challenge = challenges.add(first, house[(match + 1) % house.size()], QUICK_GAME_ROUNDS);
        for (int round = 0; round < QUICK_GAME_ROUNDS; ++round) {
            // Only the first player's turn is played here; finishTurn() adds the second's, as that
            // one is a house player too.
            playHouseTurn(challenge, first);
            finishTurn(challenge, "");
        }
        // The match is closed without pay(), so the house players' coins and records stay as they
        // were.
        challenge.watched = challenge.paid2 = true;
        challenges.savePayments(challenge);
    }
}

User World::newcomer(const std::string& id) const {
    // carryOverGuest() takes the same starting coins off again when it merges two users, so the
    // two must stay in step.
    return {.id = id, .name = "Guest", .coins = catalogue.startingCoins};
}

void World::playHouseTurn(Challenge& challenge, const User& house) {
    const HousePlayer& player = catalogue.housePlayer(house.id);
    const shootout::Entrant& entrant = player.entrant;
    shootout::MatchState(challenge.state)
        .submit(entrant, catalogue.items.getStats(entrant.look.country, entrant.items), player.pickRound(random));
}

void World::finishTurn(Challenge& challenge, const std::string& action) {
    // The view is asked again after the house player's answer, so it has to read the state in
    // place rather than a copy.
    const MatchView match(challenge.state);
    const User second = users.get(challenge.player2);
    challenge.state["lastaction"] = action;
    if (second.isHouse() && match.turn() == Side::Player2) {
        playHouseTurn(challenge, second);
        challenge.state["lastaction"] = second.name + " has selected their Actions.";
    }
    if (match.isOver()) {
        // Both players' lists show this line, so it is not left to either of them to word it.
        challenge.state["lastaction"] = outcomeText(match.outcome(), users.get(challenge.player1).name, second.name);
        if (match.maxRounds() == QUICK_GAME_ROUNDS)
            quickGames.addRecording(challenge.id);
    }
    // Saved last, so that the house player's answer and the final "lastaction" are stored together
    // with the turn.
    challenges.saveTurn(challenge);
}

Reward World::rewardFor(Outcome outcome, Side side) const {
    if (outcome == Outcome::Drawn)
        return catalogue.draw;
    return hasWon(outcome, side) ? catalogue.win : catalogue.loss;
}

// Nothing here remembers an earlier payment: a second call for the same match pays and counts it
// again.
void World::pay(User& user, Outcome outcome, Side side) {
    const Reward reward = rewardFor(outcome, side);
    user.gain(reward.coins, reward.xp);
    if (outcome == Outcome::Drawn)
        ++user.ties;
    else
        ++(hasWon(outcome, side) ? user.wins : user.losses);
    users.save(user);
}

} // namespace server
