// Commands that make, list, play and end matches.

#include "server/TurnCheck.hpp"
#include "server/commands/Commands.hpp"

#include <fmt/core.h>

namespace server::commands {

using rt::Json;
using shootout::MatchView;
using shootout::Outcome;
using shootout::Side;

namespace {

/// How many finished matches a list reply carries.
constexpr int COMPLETED_LISTED = 20;
using shootout::MAX_ROUNDS;

// Someone else's challenge and one that does not exist are refused alike.
constexpr const char* NOT_YOURS = "you have no such challenge";
constexpr const char* TOO_FEW_COINS = "you do not have that many coins";

std::optional<Challenge> ownChallenge(Call& call, std::string_view key) {
    auto challenge = call.world.challenges.find(call.request.integer(key));
    return challenge && challenge->sideOf(call.user) ? std::move(challenge) : std::nullopt;
}

Json recordFor(Call& call, Challenge challenge) {
    const bool isFirst = challenge.player1 == call.user.key;
    const User other = call.world.users.get(isFirst ? challenge.player2 : challenge.player1);
    const User& first = isFirst ? call.user : other;
    const User& second = isFirst ? other : call.user;
    // The verdict names the winner as they are called now: a player renamed since the match ended is not listed
    // under the old name.
    if (const MatchView match(challenge.state); match.isOver())
        challenge.state["lastaction"] = shootout::outcomeText(match.outcome(), first.name, second.name);
    return std::move(challenge).record(first, second, isFirst ? Side::Player1 : Side::Player2);
}

Json recordsFor(Call& call, std::vector<Challenge> challenges) {
    Json records = Json::array();
    for (Challenge& challenge : challenges)
        records.push_back(recordFor(call, std::move(challenge)));
    return records;
}

bool chargeCoins(Call& call) {
    const std::int64_t coins = call.request.integer("coins");
    if (coins > call.user.coins)
        return false;
    if (coins > 0) {
        call.user.gain(-coins, 0);
        call.world.users.save(call.user);
    }
    return true;
}

/// The end of a match changes the sender's win record, so the reply brings it too.
Json withGains(const User& user, Reward reward) {
    Json reply = withUserData(user);
    reply["record"] = user.winRecord();
    reply["coinGain"] = reward.coins;
    reply["xpGain"] = reward.xp;
    return reply;
}

/// A quick game is played on the client; all that the server takes from it is the charge.
Complaint submitQuickTurn(Call& call) {
    const auto charge = call.world.quickGames.claimCharge(call.user, call.request.integer("gameID"));
    if (charge == QuickGames::Charge::NoTicket)
        return "that quick game was not handed to you";
    if (charge == QuickGames::Charge::Due && !chargeCoins(call))
        return TOO_FEW_COINS;
    return std::nullopt;
}

Complaint submitChallengeTurn(Call& call) {
    auto challenge = ownChallenge(call, "gameID");
    if (!challenge)
        return NOT_YOURS;
    const Side side = *challenge->sideOf(call.user);
    const Json& sent = call.request.object();
    if (isStoredTurn(challenge->state, sent, side))
        return std::nullopt;
    if (auto complaint = playTurn(challenge->state, sent, side, call.world.catalogue.items))
        return complaint;
    if (!chargeCoins(call))
        return TOO_FEW_COINS;
    call.world.finishTurn(*challenge, call.request.text("action"));
    return std::nullopt;
}

} // namespace

Json listChallenges(Call& call) {
    Challenges& challenges = call.world.challenges;
    Json reply;
    reply["userdata"] = call.user.userData();
    reply["challenges"]["active"] = recordsFor(call, challenges.active(call.user));
    reply["challenges"]["completed"] = recordsFor(call, challenges.completed(call.user, COMPLETED_LISTED));
    return reply;
}

Json createChallenge(Call& call) {
    const std::string& friendId = call.request.text("friendID");
    if (friendId == call.user.id)
        return refuse("you cannot challenge yourself");
    const auto rounds = wholeNumber(rt::json::member(call.request.object(), "maxrounds"), 1, MAX_ROUNDS);
    if (!rounds)
        return refuse(fmt::format("maxrounds must be a whole number from 1 to {}", MAX_ROUNDS));
    // An invited friend finds the challenge waiting at their first login. Their name is a social profile's, which
    // nobody here can shorten.
    User opponent = call.world.users.find(friendId).value_or(call.world.newcomer(friendId));
    if (opponent.key == 0) {
        if (const std::string_view name = firstCharacters(call.request.text("friendName"), MAX_NAME_CHARACTERS);
            !name.empty())
            opponent.name = name;
        call.world.users.add(opponent);
    }
    return recordFor(call, call.world.challenges.add(call.user, opponent, *rounds));
}

Json readChallenge(Call& call) {
    auto challenge = ownChallenge(call, "challengeID");
    return challenge ? recordFor(call, std::move(*challenge)) : refuse(NOT_YOURS);
}

Json submitTurn(Call& call) {
    if (auto complaint = call.request.boolean("quickgame") ? submitQuickTurn(call) : submitChallengeTurn(call))
        return refuse(*complaint);
    return withUserData(call.user);
}

Json completeChallenge(Call& call) {
    World& world = call.world;
    auto challenge = ownChallenge(call, "gameID");
    if (!challenge)
        return refuse(NOT_YOURS);
    const MatchView match(challenge->state);
    if (!match.isOver())
        return refuse("the match is not over");
    // Player1's reward waits until they have watched the end, or it would give the result away.
    const Side side = *challenge->sideOf(call.user);
    if (side == Side::Player1 && !challenge->watched) {
        world.pay(call.user, match.outcome(), Side::Player1);
        challenge->watched = true;
    }
    if (!challenge->paid2) {
        User second = world.users.get(challenge->player2);
        world.pay(second, match.outcome(), Side::Player2);
        challenge->paid2 = true;
    }
    world.challenges.savePayments(*challenge);
    return withGains(world.users.get(call.user.key), world.rewardFor(match.outcome(), side));
}

Json completeQuickGame(Call& call) {
    if (!call.world.quickGames.claimReward(call.user))
        return refuse("you have no quick game to complete");
    const auto outcome = static_cast<Outcome>(call.request.integer("win"));
    call.world.pay(call.user, outcome, Side::Player2);
    return withGains(call.user, call.world.rewardFor(outcome, Side::Player2));
}

Json nudge(Call& call) {
    auto challenge = ownChallenge(call, "gameID");
    if (!challenge)
        return refuse(NOT_YOURS);
    challenge->lastNudge = call.now;
    call.world.challenges.saveNudge(*challenge);
    return {};
}

} // namespace server::commands
