// The game server's figures. Each is measured in turns with its floor, so that both meet the same load on the machine.

#include "runtime/core/Random.hpp"
#include "server/GameServer.hpp"
#include "server/Service.hpp"
#include "shootout/MatchState.hpp"
#include "support/runtime/TempFolder.hpp"
#include "support/server/Client.hpp"
#include "support/server/ServerProcess.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

namespace {

using rt::Json;
using server::Query;
using support::Client;

// Runs the work once and returns its wall time in seconds. The steady clock never goes back, so a
// result is never negative, which leaves negative numbers free for Population::time to mean a
// refusal.
template <class Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The states of a three-round match, one after each of its six turns.
std::vector<Json> statesOfAMatch() {
    // Three rounds of two turns each. Every turn is played on the state before it, so front() is
    // the match after one turn and back() is the finished match; both the stored challenges and
    // the replayed turns rely on that order.
    constexpr int TURNS = 6;
    std::vector<Json> states;
    states.reserve(TURNS);
    Json state = shootout::MatchState::newMatch(3);
    for (int turn = 0; turn < TURNS; ++turn)
        states.push_back(state = support::afterTurn(state, support::picksScoring(3)));
    return states;
}

// A plain search of the text, cheaper than parsing. It matches only JSON written without spaces,
// so a body with a space after the colon would count as refused.
bool succeeded(const server::Answer& answer) {
    return answer.body.find(R"("status":true)") != std::string::npos;
}

/// A database of users who were all active within the last day, with five challenges stored for each: one finished
/// and four just begun.
class Population {
public:
    explicit Population(int users) : mUsers(users) {
        std::string error;
        // The service comes first because it makes the file and its tables: the connection below
        // opens without OPEN_CREATE and inserts straight into them.
        mService = server::Service::open(
            {.database = mFolder / "server.db", .cacheKilobytes = server::Settings::CROWD_CACHE_KILOBYTES}, {}, error);
        const std::vector<Json> states = statesOfAMatch();

        SQLite::Database database((mFolder / "server.db").string(), SQLite::OPEN_READWRITE);
        // These settings hold for this connection only, so they speed up the filling and leave the
        // service's own commits as they are. A negative cache size is in KiB, here 64 MiB.
        database.exec("PRAGMA synchronous = OFF; PRAGMA cache_size = -65536");
        // Counts i from 0 to users - 1. The product is taken modulo a day before it is subtracted,
        // so last_seen is always less than 86400 s old: i = 11 gives 87109 % 86400, or 709 s ago.
        SQLite::Statement people(database, R"sql(
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?1)
            INSERT INTO users (key, id, kind, name, coins, last_seen)
            SELECT 100 + i, 'user-' || i, 'deviceID', 'Guest' || i, 250, unixepoch() - i * 7919 % 86400 FROM n)sql");
        people.bind(1, users);
        people.exec();
        // Five rounds of one row for each user, the first round finished. The opponent's distance
        // grows by users / 7 a round, so nobody meets themselves or the same opponent again in
        // that role: with 1,000 users, row 0 pairs key 100 with 101, and row 1000 pairs 100 with
        // 243.
        SQLite::Statement matches(database, R"sql(
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < 5 * ?1)
            INSERT INTO challenges (player1, player2, resolved, watched, paid2, state)
            SELECT 100 + i % ?1, 100 + (i + 1 + i / ?1 * (?1 / 7)) % ?1, i < ?1, i < ?1, i < ?1, iif(i < ?1, ?2, ?3)
            FROM n)sql");
        SQLite::bind(matches, users, states.back().dump(), states.front().dump());
        matches.exec();
        // Folds any write-ahead log of the bulk insert into the database and empties it, so that
        // the timed queries do not have to read through it.
        database.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }

    /// The time that the command takes for a user picked at random; negative when it is refused.
    double time(const char* command) {
        const Query query{{"version", "1"},
                          {"callid", "1"},
                          {"cmd", command},
                          {"userid", fmt::format("user-{}", mRandom.below(mUsers))}};
        // Declared outside the timed work, so that checking and freeing the answer stay out of the
        // figure.
        server::Answer answer;
        const double seconds = secondsOf([&] { answer = mService->answer(query, ""); });
        return succeeded(answer) ? seconds : -1;
    }

private:
    int mUsers;
    // Declared before the service, so that it is destroyed after it: the database is closed before
    // its folder goes.
    support::TempFolder mFolder;
    std::unique_ptr<server::Service> mService;
    rt::Random mRandom{1};
};

/// Target: 100,000 users cost at most twice what 1,000 do. Without HTTP, which would add the same to both.
void serverScales(benchmark::State& state, const char* command) {
    // Static, so that both commands registered below share one pair of populations. They are
    // filled on the first call, before the loop, and so are not timed.
    static Population few(1'000);
    static Population many(100'000);
    double floor = 0;
    double total = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double small = few.time(command);
        const double large = many.time(command);
        if (small < 0 || large < 0)
            return state.SkipWithError("the command was refused");
        floor += small;
        total += large;
        // Only the large population's time is reported as the benchmark's own; the small one's
        // shows in the counters.
        state.SetIterationTime(large);
    }
    // The sum in microseconds is divided by the iterations: 0.25 s over 5,000 of them shows as 50.
    // The ratio below needs no such division, as both sums cover the same iterations.
    state.counters["floor_us"] = {floor * 1e6, benchmark::Counter::kAvgIterations};
    state.counters["times_floor"] = total / floor;
}

/// One small row written and synced to disk for each commit, as the server does for a turn.
class BareCommits {
public:
    explicit BareCommits(const std::filesystem::path& file)
        : mDatabase(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
        // With a write-ahead log, FULL syncs the log at every commit. The table is created
        // unconditionally, so the file must be a new one.
        mDatabase.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE turns (state TEXT)");
    }

    void commit(const std::vector<std::string>& states, std::size_t count) {
        SQLite::Statement insert(mDatabase, "INSERT INTO turns VALUES (?)");
        // No transaction is opened, so each exec() commits by itself. The states are taken in
        // rotation and must not be empty; the statement has to be reset before it can be bound
        // again.
        for (std::size_t turn = 0; turn < count; ++turn) {
            insert.bind(1, states[turn % states.size()]);
            insert.exec();
            insert.reset();
        }
    }

private:
    SQLite::Database mDatabase;
};

/// Target: 60 % of a bare commit loop. Eight pairs play whole matches at once over HTTP.
void serverStoresTurns(benchmark::State& state) {
    constexpr std::size_t PAIRS = 8;
    constexpr std::size_t MATCHES = 8;
    const std::vector<Json> states = statesOfAMatch();
    // 8 x 8 x 6 = 384 turns in each iteration, for the server and for the bare loop alike.
    const std::size_t turnsEach = PAIRS * MATCHES * states.size();
    std::vector<std::string> texts;
    texts.reserve(states.size());
    for (const Json& played : states)
        texts.push_back(played.dump());

    const support::TempFolder folder;
    BareCommits bare(folder / "bare.db");
    std::string error;
    const auto gameServer = server::GameServer::start(
        {.database = folder / "server.db", .cacheKilobytes = server::Settings::CROWD_CACHE_KILOBYTES}, error);
    // Clients 2p and 2p + 1 form pair p, sixteen players in all.
    std::vector<Client> clients;
    for (std::size_t player = 0; player < 2 * PAIRS; ++player)
        clients.emplace_back(gameServer->endpoint(), fmt::format("user-{}", player)).login();

    double floor = 0;
    double total = 0;
    std::atomic<int> refused = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Challenges and queries are made before the clock starts. Each pair gets eight matches,
        // 48 queries in playing order; the challenger takes turns 0, 2 and 4, the opponent 1, 3
        // and 5.
        std::array<std::vector<Query>, PAIRS> turns;
        for (std::size_t match = 0; match < PAIRS * MATCHES; ++match) {
            const std::size_t pair = match % PAIRS;
            const std::string id = clients[2 * pair].challenge(clients[2 * pair + 1].id());
            for (std::size_t turn = 0; turn < states.size(); ++turn)
                turns[pair].push_back(
                    clients[2 * pair + turn % 2].query("updatechallengedata", support::turnKeys(id, states[turn])));
        }
        const double seconds = secondsOf([&] {
            // The threads are joined when this vector is destroyed at the end of the work, so the
            // time runs until the last pair has finished.
            std::vector<std::jthread> pairs;
            for (std::size_t pair = 0; pair < PAIRS; ++pair)
                pairs.emplace_back([&, pair] {
                    // Both players' turns go out through the pair's first client, one after
                    // another, so no two threads share a client. Only the count of refusals is
                    // shared, hence the atomic.
                    for (const Query& turn : turns[pair])
                        refused += clients[2 * pair].send(turn)["status"] == true ? 0 : 1;
                });
        });
        state.SetIterationTime(seconds);
        total += seconds;
        floor += secondsOf([&] { bare.commit(texts, turnsEach); });
    }
    if (refused > 0)
        return state.SkipWithError("a turn was refused");
    const auto turns = static_cast<double>(state.iterations()) * static_cast<double>(turnsEach);
    state.counters["turns_per_s"] = turns / total;
    state.counters["floor_per_s"] = turns / floor;
    // The ratio of the two rates, in which the turns cancel out: a floor of 0.6 s against 1 s on
    // the server gives 60.
    state.counters["percent_of_floor"] = 100 * floor / total;
}

// VmHWM is the peak resident memory in kB, so 51200 gives 50. The result is 0 when the process has
// no readable status.
double peakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmHWM:")
            status >> kilobytes;
    return kilobytes / 1024;
}

/// Target: under 100 MB for the whole program, with every connection used twice and kept open.
void serverHoldsConnections(benchmark::State& state) {
    constexpr int CONNECTIONS = 1000;
    // A thousand sockets can exceed the usual soft limit on open files. It is raised before the
    // server starts, because a child process inherits it.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    const support::TempFolder folder;
    const support::ServerProcess process(folder / "server.db");
    state.counters["floor_MB"] = peakMegabytes(process.pid());
    std::vector<Client> clients;
    clients.reserve(CONNECTIONS);
    // Fifty clients share a local address, which keeps each below the limit: clients 0 to 49 end
    // in 1, and client 999 ends in 20.
    for (int client = 0; client < CONNECTIONS; ++client) {
        clients.emplace_back(process.endpoint(), fmt::format("user-{}", client));
        // As many players would come: the server holds only 64 connections of one address.
        clients.back().setLocalAddress(fmt::format("127.0.1.{}", 1 + client / 50));
    }

    for ([[maybe_unused]] auto iteration : state)
        for (Client& client : clients)
            if (client.call("gameData")["status"] != true)
                return state.SkipWithError("a request was not served");

    // Counted while the clients are still alive. The figure covers every descriptor of the server,
    // not just its connections.
    const std::filesystem::directory_iterator descriptors(fmt::format("/proc/{}/fd", process.pid()));
    state.counters["open_files"] = static_cast<double>(std::distance(begin(descriptors), end(descriptors)));
    state.counters["peak_MB"] = peakMegabytes(process.pid());
}

} // namespace

BENCHMARK_CAPTURE(serverScales, challengeData, "challengeData")
    ->UseManualTime()
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(serverScales, randomGame, "randomGame")
    ->UseManualTime()
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(serverStoresTurns)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
// Two iterations are what makes each connection serve twice.
BENCHMARK(serverHoldsConnections)->UseRealTime()->Iterations(2)->Unit(benchmark::kMillisecond);
