/*
 * Sends requests that the server must turn down, and checks that the reply gives the right reason
 * and that nothing was committed to the database. The tests cover malformed input, sound requests
 * from the wrong player or at the wrong moment, and turns whose state was altered. Cases start
 * from a request or state that would otherwise do and spoil one thing, so the reason points at
 * that thing alone. As refused requests leave the matches as they were, many cases can run one
 * after another on the same match.
 */
#include "ServerTest.hpp"

#include <SQLiteCpp/SQLiteCpp.h>

namespace server {
namespace {

using support::afterTurn;
using support::picksScoring;
using support::turnKeys;

class Refusals : public ServerTest {
protected:
    // Compares the file's version before and after the request, so even a change that was
    // committed and then undone would be noticed. The query is complete before the first reading,
    // so calls made to build it do not count.
    void expectRefused(const Query& query, const std::string& reason) {
        // The number moves whenever another connection commits a change.
        const auto version = [this] { return watcher.execAndGet("PRAGMA data_version").getInt(); };
        const int before = version();
        Json reply = ann.send(query);
        EXPECT_EQ(reply["status"], false) << reason;
        // A reply without an error yields empty text here, which fails the match instead of
        // throwing.
        EXPECT_THAT(reply.value("error", ""), testing::HasSubstr(reason));
        EXPECT_EQ(version(), before) << reason;
    }

    // A connection of its own, since data_version does not move for commits made by the connection
    // that asks. It opens read-only and does not create the file, which is there already because
    // the base class has started the server.
    SQLite::Database watcher{settings.database.string()};
};

// Works on a copy, so one sound query can serve as the base of many cases.
Query with(Query query, const std::string& key, const std::string& value) {
    query[key] = value;
    return query;
}

Query without(Query query, const std::string& key) {
    query.erase(key);
    return query;
}

TEST_F(Refusals, BadInput) {
    // Has no account yet. If a refused request opened one and kept it, the file's version would
    // move and the case would fail.
    Client stranger = client("stranger");
    // Among the numbers tried on this query, 4294967296 is 2 to the power 32, one more than 32
    // unsigned bits hold, and the twenty nines exceed 64 bits. "5x" starts with a good number, so
    // reading only the leading digits would let it through.
    const Query gain = stranger.query("gainCoins", {{"coins", "5"}});
    // The names tried include a two-byte character cut after its first byte and an encoded
    // surrogate, which UTF-8 forbids though its bytes look well formed. The name with a zero byte
    // is given its length of 3, as it would otherwise end after the "a".
    const Query rename = ann.query("updateName", {{"name", "Ann"}});
    // The state with 7000 nested arrays is well-formed JSON, so it can only be refused for its
    // depth. 1e30 is a valid JSON number too, but far beyond any integer type that could hold a
    // count of rounds.
    const Query challenge =
        ann.query("challenge", {{"friendID", "new"}, {"friendName", "N"}, {"state", R"({"maxrounds":3})"}});
    const std::pair<Query, const char*> cases[]{
        {{}, "cmd is missing"},
        {ann.query("dropTables"), "unknown command"},
        {with(gain, "version", "2"), "version"},
        {with(gain, "userid", ""), "userid is empty"},
        {with(gain, "userid", "house-sam"), "house player"},
        {with(gain, "callid", "4294967296"), "callid"},
        {without(gain, "coins"), "coins is missing"},
        {with(gain, "coins", "-1"), "coins must be"},
        {with(gain, "coins", "5x"), "coins must be"},
        {with(gain, "coins", "99999999999999999999"), "coins must be"},
        {with(rename, "name", ""), "name is empty"},
        {with(rename, "name", std::string(31, 'a')), "longer than 30"},
        {with(rename, "name", "A\xC3"), "UTF-8"},
        {with(rename, "name", "\xED\xA0\x80"), "UTF-8"},
        {with(rename, "name", std::string("a\0b", 3)), "control character"},
        {with(stranger.loginQuery(), "name", std::string(31, 'a')), "longer than 30"},
        {stranger.loginQuery("house"), "deviceID must be"},
        {with(challenge, "friendID", "ann"), "yourself"},
        {with(challenge, "state", "{"), "not a JSON object"},
        {with(challenge, "state", "{\"a\":\"\xFF\"}"), "not a JSON object"},
        {with(challenge, "state", "{\"a\":" + std::string(7000, '[') + std::string(7000, ']') + "}"), "too deeply"},
        {with(challenge, "state", R"({"maxrounds":0})"), "maxrounds"},
        {with(challenge, "state", R"({"maxrounds":1e30})"), "maxrounds"},
        {ann.query("update", {{"data", R"({"sound":0,"music":101})"}}), "music must be"},
        {ann.query("updateplayerinfo", {{"player", R"({"skin":0,"hair":59,"eyes":0,"mouth":0,"country":0})"}}), "hair"},
        {ann.query("startPurchase", {{"name", "a yacht"}}), "no such product"},
        {ann.query("completequickgame", {{"win", "3"}}), "win must be"},
        {ann.query("friends", {{"friends", Json{{"friendlist", std::vector<std::string>(31, "x")}}.dump()}}),
         "at most 30"},
    };
    for (const auto& [query, reason] : cases)
        expectRefused(query, reason);
}

TEST_F(Refusals, TheWrongPlayerOrTheWrongMoment) {
    Client eve = client("eve");
    const std::string id = ann.challenge("bob");
    // A sound first turn for ann, used below with the wrong sender, stake or flag.
    const Json first = afterTurn(ann.state(id), picksScoring(3));
    // Finished but not completed by either player, so a further turn must fail because the match
    // is over, and eve's completion because she is not in it.
    const std::string over = playMatch(ann, 1, bob, 0, 1);
    const auto turn = [](Client& player, const std::string& game, const Json& state, int coins = 0) {
        return player.query("updatechallengedata", turnKeys(game, state, coins));
    };
    const auto complete = [](Client& player, const std::string& game) {
        return player.query("completechallengedata", {{"gameID", game}, {"completed", "2"}, {"action", ""}});
    };
    // As each case is refused, it stays ann's first turn throughout. Her unchanged state is
    // refused for adding no round, and a stake of 251 is one coin more than she owns.
    const std::pair<Query, const char*> cases[]{
        {eve.query("challengeinfo", {{"challengeID", id}}), "no such challenge"},
        {eve.query("nudge", {{"gameID", id}}), "no such challenge"},
        {turn(eve, id, first), "no such challenge"},
        {complete(eve, over), "no such challenge"},
        {ann.query("challengeinfo", {{"challengeID", "5"}}), "no such challenge"},
        {turn(bob, id, first), "not your turn"},
        {turn(ann, id, ann.state(id)), "exactly one round"},
        {turn(ann, id, first, START_COINS + 1), "that many coins"},
        {turn(ann, id, first, -1), "coins must be"},
        {with(turn(ann, id, first), "quickgame", "true"), "not handed to you"},
        {with(turn(ann, id, first), "quickgame", "1"), "true or false"},
        {turn(ann, over, afterTurn(ann.state(over), picksScoring(5))), "match is over"},
        {complete(ann, id), "not over"},
    };
    for (const auto& [query, reason] : cases)
        expectRefused(query, reason);

    // Built before the real turn is played, so it is sound in itself and differs from the stored
    // one only in its picks. Repeating the stored turn would succeed; replacing it must not.
    const Json secondThoughts = afterTurn(ann.state(id), picksScoring(5));
    ann.play(id, 3);
    expectRefused(turn(ann, id, secondThoughts), "not your turn");
}

TEST_F(Refusals, ATamperedTurn) {
    const std::string id = ann.challenge("bob");
    // The path is a JSON pointer into the state, and the value replaces or adds what it points at.
    struct Tampering {
        const char* path;
        Json value;
        const char* reason;
    };
    // Spoils one value at a time in a turn that is otherwise honest, then sends the honest turn.
    // Its success proves that the refusals were due to the spoiled values, and it also moves the
    // match on to the other player.
    const auto expectAllRefused = [&](Client& player, std::initializer_list<Tampering> tamperings) {
        const Json honest = afterTurn(player.state(id), picksScoring(2));
        for (const auto& [path, value, reason] : tamperings) {
            SCOPED_TRACE(path);
            Json state = honest;
            // An index just past the end of an array extends it: shots/5 adds a sixth shot, and
            // rounds/1 a second round.
            state[Json::json_pointer(path)] = value;
            expectRefused(player.query("updatechallengedata", turnKeys(id, state, 10)), reason);
        }
        EXPECT_EQ(player.call("updatechallengedata", turnKeys(id, honest))["status"], true);
    };

    expectAllRefused(ann, {{"/data/player1/rounds/0/shots/0/0", 250, "inside the goal"},
                           {"/data/player1/rounds/0/shots/4/1", -101, "inside the goal"},
                           {"/data/player1/rounds/0/shots/2/0", 1.5, "inside the goal"},
                           {"/data/player1/rounds/0/shots/5", {0, 0}, "five shots"},
                           {"/data/player1/rounds/0/power/1", 19, "five powers"},
                           {"/data/player1/rounds/0/power/1", 141, "five powers"},
                           {"/data/player1/rounds/0/power", {100, 100}, "five powers"},
                           {"/data/player1/rounds/0/saves/3", "up", "five dives"},
                           {"/data/player1/rounds/1", Json::object(), "exactly one round"},
                           {"/data/player1/country", 12, "country"},
                           {"/data/player1/items", {0, 1, 2}, "two items"},
                           {"/data/player1/items/0", 8, "two items"},
                           {"/score1", 5, "scores"},
                           {"/maxrounds", 1, "maxrounds"},
                           {"/turn", 0, "turn"}});
    // Bob answers round 0 and ann opens round 1, so his next turn carries picks that are already
    // stored, his own and hers, which he must send back unchanged.
    bob.play(id, 1);
    ann.play(id, 5);
    // With 1 goal in round 0 and 2 in this turn his honest total is 3, so "9" contradicts the
    // picks. Ann scored 2 in round 0, which makes "0" wrong as well.
    expectAllRefused(bob, {{"/data/player1/rounds/1/power/0", 0, "earlier picks"},
                           {"/data/player2/rounds/0/saves/0", "left", "earlier picks"},
                           {"/data/player2/country", 2, "earlier picks"},
                           {"/score2", "9", "scores"},
                           {"/data/roundinfo/0/score1end", "0", "scores"},
                           {"/data/roundinfo/1/actions/4/players/1/score", true, "scores"},
                           {"/round", 3, "round"}});
}

} // namespace
} // namespace server
