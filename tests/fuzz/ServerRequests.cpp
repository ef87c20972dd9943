// Fuzzes the game server's commands. An input is a short session, one request a line:
//
//     a challenge friendID=b&friendName=B&state={"maxrounds":3}
//
// The first two words are the sender and the command, and the values are not percent-encoded. "$" as a value stands
// for the id of the last record handed out. Every input gets players of its own, so it replays on its own.

#include "server/Service.hpp"
#include "shootout/MatchView.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using rt::Json;
using namespace rt::json;

/// Keeps the database, which is in memory, from growing without end.
constexpr unsigned INPUTS_PER_DATABASE = 2000;

void require(bool isSound, const char* what) {
    if (!isSound) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view part = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), part.size() + 1));
    return part;
}

void checkRecord(const Json& record) {
    const shootout::MatchView match(member(record, "state"));
    require(member(member(record, "player1"), "id") != member(member(record, "player2"), "id"), "two players");
    require(match.round() <= match.maxRounds() && match.round() == match.resolvedRounds(), "the round count");
    for (const shootout::Side side : shootout::BOTH_SIDES) {
        int score = 0;
        for (int round = 0; round < match.round(); ++round) {
            const shootout::RoundPicks picks = match.picks(side, round);
            require(std::all_of(picks.shots.begin(), picks.shots.end(), shootout::isInsideGoal), "shots on goal");
            score = resolveRound(picks, match.picks(opponentOf(side), round), score).scoreAfter;
        }
        require(score == match.score(side), "scores follow from the picks");
    }
}

void checkReply(const Json& reply) {
    require(member(reply, "status").is_boolean(), "a status");
    require(member(reply, "status") == true || has(reply, "error"), "a reason");
    require(toInt(member(member(reply, "userdata"), "coins")) >= 0, "no debts");
    if (has(reply, "state"))
        checkRecord(reply);
    const Json& lists = member(reply, "challenges");
    for (const Json* list : {&member(reply, "games"), &member(lists, "active"), &member(lists, "completed")})
        for (const Json& record : elements(*list))
            checkRecord(record);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::unique_ptr<server::Service> service;
    static unsigned inputs = 0;
    if (inputs++ % INPUTS_PER_DATABASE == 0) {
        std::string error;
        service = server::Service::open({.folder = PENVARRO_ASSETS "/server", .seed = 1}, {}, error);
        require(service != nullptr, error.c_str());
    }

    std::string lastId;
    int calls = 0;
    for (std::string_view text(reinterpret_cast<const char*>(data), size); !text.empty();) {
        std::string_view line = takeUntil(text, '\n');
        server::Query query{{"version", "1"}, {"callid", std::to_string(++calls)}};
        query["userid"] = takeUntil(line, ' ');
        query["cmd"] = takeUntil(line, ' ');
        while (!line.empty()) {
            std::string_view value = takeUntil(line, '&');
            const std::string key(takeUntil(value, '='));
            query[key] = value == "$" ? lastId : value;
        }
        for (const char* key : {"userid", "friendID", "oldid"})
            if (const auto id = query.find(key); id != query.end() && id->second.size() == 1)
                id->second += "-" + std::to_string(inputs);

        const server::Answer answer = service->answer(query, "http://localhost");
        require(!answer.isFailure && service->settle(), "no request makes the database fail");
        const Json reply = parse(answer.body);
        checkReply(reply);
        lastId = toText(member(has(reply, "games") ? element(member(reply, "games"), 0) : reply, "id"), lastId);
    }
    return 0;
}
