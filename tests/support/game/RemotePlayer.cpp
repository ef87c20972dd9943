/*
 * Plays one user's side of a match by requests to the server alone. Each step goes through send(),
 * which builds the URL, fetches it and checks the reply. playTurn() fetches the challenge, has
 * shootout::MatchState apply the picks to the record's state, and sends that state back. The
 * constructor logs in, so the server has heard of the id before any other command uses it.
 */
#include "support/game/RemotePlayer.hpp"

#include "runtime/core/Text.hpp"
#include "shootout/MatchState.hpp"
#include "shootout/Power.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace support {

namespace {

using shootout::Dive;
using shootout::Side;

constexpr int ROUNDS = 3;

/// Each round and side gets other picks, so that matches have goals, saves and a winner.
shootout::RoundPicks picksFor(int round, Side side) {
    constexpr std::array<Dive, 3> DIVES{Dive::Left, Dive::Center, Dive::Right};
    constexpr std::array<int, 3> COLUMNS{-200, 0, 200};
    shootout::RoundPicks picks;
    for (std::size_t kick = 0; kick < shootout::KICKS_PER_ROUND; ++kick) {
        // In round 1, kicks 0 to 2 have turns 1 to 3: Player1 shoots at 0, 200 and -200, and
        // Player2, by the squares 1, 4 and 9, at 0, 0 and -200.
        const std::size_t turn = kick + static_cast<std::size_t>(round);
        picks.shots[kick] = {COLUMNS[(side == Side::Player1 ? turn : turn * turn) % 3], 0};
        picks.power[kick] = shootout::gradeShot(0).power;
        picks.saves[kick] = DIVES[(side == Side::Player1 ? turn * 2 : kick / 2 + 1) % 3];
    }
    return picks;
}

} // namespace

// The id is built from mName because name has been moved from by then, which needs mName to be
// declared before mID.
RemotePlayer::RemotePlayer(std::string serverUrl, std::string name, std::string id)
    : mServerUrl(std::move(serverUrl)), mName(std::move(name)), mID(id.empty() ? "remote-" + mName : std::move(id)) {
    send("login", {{"oldid", ""}, {"name", mName}, {"deviceID", "deviceID"}, {"platform", "desktop"}, {"email", ""}});
}

std::string RemotePlayer::challenge(const std::string& opponentID) {
    const rt::Json state{{"maxrounds", ROUNDS}, {"data", rt::Json::object()}};
    return send("challenge", {{"friendID", opponentID}, {"friendName", ""}, {"state", state.dump()}}).challenge().id();
}

void RemotePlayer::playTurn(const std::string& challengeID, const std::optional<shootout::RoundPicks>& picks) {
    zarn::ChallengeRecord record = send("challengeinfo", {{"challengeID", challengeID}}).challenge();
    shootout::MatchState match(record.editState());
    // Taken before submit(), which can end the match. A round that ends it is stored and then
    // completed with 1; a match that was already over takes no picks and is completed with 2.
    const bool wasOver = match.isOver();
    if (!wasOver) {
        // The look follows from the length of the name: "Bob" gives hair 3 and country 0.
        const int number = static_cast<int>(mName.size());
        const shootout::Look look{.skin = number % shootout::Look::SKIN_COUNT, .hair = number, .country = number % 3};
        match.submit({.look = look}, {}, picks.value_or(picksFor(match.round(), match.turn())));
        send("updatechallengedata", {{"gameID", challengeID},
                                     {"state", record.state().dump()},
                                     {"action", mName + " has played their Turn!"},
                                     {"coins", "0"},
                                     {"quickgame", "false"}});
    }
    if (match.isOver()) {
        send("completechallengedata",
             {{"gameID", challengeID},
              {"completed", wasOver ? "2" : "1"},
              {"action", shootout::outcomeText(match.outcome(), record.player1().name, record.player2().name)}});
    }
}

zarn::Reply RemotePlayer::send(const std::string& command, const ServerWire::Query& keys) {
    // Shared by all RemotePlayers in the process, so two with the same id do not repeat a call id.
    static int calls = 0;
    std::string url = fmt::format("{}/games/zarn/server.php?version=1&userid={}&callid={}&appid=tests&cmd={}",
                                  mServerUrl, rt::percentEncode(mID), ++calls, command);
    for (const auto& [key, value] : keys)
        url += fmt::format("&{}={}", key, rt::percentEncode(value));
    const std::string bytes = fetch(url).body;
    zarn::Reply reply(bytes);
    EXPECT_TRUE(reply.ok()) << mName << "'s " << command << " got " << bytes;
    return reply;
}

} // namespace support
