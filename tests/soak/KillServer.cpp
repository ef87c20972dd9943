// Kills penvarro-server with SIGKILL again and again while several pairs play as fast as they can.
//
// Each pair keeps its own account of the match, the coins and the experience. When a request goes unanswered, the
// test checks that the restarted server shows everything acknowledged so far, and that request either whole or not at
// all; the request is then sent again and checked to have taken effect exactly once.

#include "runtime/core/Random.hpp"
#include "shootout/MatchState.hpp"
#include "support/runtime/TempFolder.hpp"
#include "support/server/Client.hpp"
#include "support/server/ServerProcess.hpp"

#include <CLI/CLI.hpp>
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

using rt::Json;
using support::Client;
using namespace std::chrono_literals;

constexpr int PAIRS = 4;
constexpr int LONGEST_LIFE_MS = 150;

struct Run {
    std::mutex mutex;
    std::string endpoint;
    std::atomic<bool> isOver = false;
    std::atomic<int> acknowledged = 0, foundWhole = 0, foundAbsent = 0, faults = 0;

    void fault(const std::string& what) {
        fmt::print(stderr, "FAULT: {}\n", what);
        ++faults;
        isOver = true;
    }
};

/// What the server should hold for a pair.
struct Books {
    std::array<int, 2> coins{250, 250};
    std::array<int, 2> xp{};
    std::size_t running = 0; ///< player1's active matches
    int picks = 0;           ///< rounds picked by both in that match
    int goals = 0;

    bool operator==(const Books&) const = default;
};

class Pair {
public:
    Pair(Run& run, int number)
        : mRun(run), mPlayers{Client("", fmt::format("first-{}", number)),
                              Client("", fmt::format("second-{}", number))} {}

    void play() {
        for (Client& player : mPlayers)
            step(player, player.loginQuery(), mBooks);
        while (!mRun.isOver)
            playMatch();
        if (audit() != mBooks)
            mRun.fault(mPlayers[0].id() + " ends with other books than the server");
    }

private:
    void playMatch() {
        auto& [first, second] = mPlayers;
        Books next = mBooks;
        next.running = 1;
        Json record = step(
            first,
            first.query("challenge", {{"friendID", second.id()}, {"friendName", ""}, {"state", R"({"maxrounds":3})"}}),
            next);
        const std::string id = record.value("id", "");

        Json state = record["state"];
        for (std::size_t turn = 0; turn < 6; ++turn) {
            Client& player = mPlayers[turn % 2];
            state = support::afterTurn(state, support::picksScoring(turn % 2 == 0 ? 4 : 2));
            next.coins[turn % 2] -= 3;
            next.picks += 1;
            next.goals += turn % 2 == 0 ? 0 : 6;
            step(player, player.query("updatechallengedata", support::turnKeys(id, state, 3)), next);
        }

        next.coins[1] += 7;
        step(second, second.query("gainCoins", {{"coins", "7"}}), next);

        // Player1's completion pays both: the catalogue's rewards for a win and a loss.
        next = {.coins = {next.coins[0] + 100, next.coins[1] + 25}, .xp = {next.xp[0] + 60, next.xp[1] + 25}};
        step(first, first.query("completechallengedata", {{"gameID", id}, {"completed", "2"}, {"action", ""}}), next);
    }

    Json step(Client& player, const server::Query& query, const Books& next) {
        Json reply = send(player, query);
        for (; reply.is_null() && mRun.faults == 0; reply = send(player, query)) {
            const Books found = audit();
            if (found != mBooks && found != next)
                mRun.fault(player.id() + " finds neither the books before " + query.at("cmd") + " nor those after");
            ++(found == mBooks ? mRun.foundAbsent : mRun.foundWhole);
        }
        if (mRun.faults == 0 && reply["status"] != true)
            mRun.fault(query.at("cmd") + " answered " + reply.dump());
        ++mRun.acknowledged;
        mBooks = next;
        return reply.is_object() ? reply : Json::object();
    }

    Books audit() {
        Books books;
        for (std::size_t side = 0; side < 2; ++side) {
            Json reply;
            while (mRun.faults == 0 && (reply = send(mPlayers[side], mPlayers[side].query("challengeData"))).is_null())
                std::this_thread::sleep_for(1ms);
            books.coins[side] = rt::json::toInt(reply["userdata"]["coins"]);
            books.xp[side] = rt::json::toInt(reply["userdata"]["xp"]);
            if (Json& active = reply["challenges"]["active"]; side == 0 && !active.empty()) {
                books.running = active.size();
                const shootout::MatchView match(active[0]["state"]);
                for (const shootout::Side player : shootout::BOTH_SIDES) {
                    books.picks += match.pickedRounds(player);
                    books.goals += match.score(player);
                }
            }
        }
        return books;
    }

    Json send(Client& player, const server::Query& query) {
        {
            const std::lock_guard lock(mRun.mutex);
            player.setEndpoint(mRun.endpoint);
        }
        return player.send(query);
    }

    Run& mRun;
    std::array<Client, 2> mPlayers;
    Books mBooks;
};

void checkIntegrity(Run& run, const std::filesystem::path& file) {
    SQLite::Database database(file.string(), SQLite::OPEN_READONLY, 10'000);
    if (const std::string verdict = database.execAndGet("PRAGMA integrity_check").getString(); verdict != "ok")
        run.fault("integrity check: " + verdict);
}

} // namespace

// A fault that throws is left to terminate with its stack, which fails the run as loudly as it should.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    int kills = 100;
    std::uint64_t seed = 1;
    CLI::App options("Kills the game server in the middle of matches and checks that nothing is lost.");
    options.add_option("--kills", kills)->capture_default_str();
    options.add_option("--seed", seed, "Chooses the moments")->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    const support::TempFolder folder;
    rt::Random random(seed);
    Run run;
    std::optional<support::ServerProcess> server;
    // A port is asked for each time, since another program may take the last one while the server is down.
    const auto restart = [&] {
        server.reset();
        server.emplace(folder / "server.db");
        if (server->address().empty())
            return run.fault("the server did not come back: " + server->firstLine());
        checkIntegrity(run, folder / "server.db");
        const std::lock_guard lock(run.mutex);
        run.endpoint = server->endpoint();
    };

    restart();
    std::vector<std::jthread> pairs;
    pairs.reserve(PAIRS);
    for (int number = 0; number < PAIRS; ++number)
        pairs.emplace_back([pair = Pair(run, number)]() mutable { pair.play(); });

    for (int kill = 0; kill < kills && !run.isOver; ++kill) {
        // Waits for play to resume first, so that a slow machine does not only kill an idle server.
        for (const int before = run.acknowledged; run.acknowledged < before + PAIRS && !run.isOver;)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(std::chrono::microseconds(random.below(LONGEST_LIFE_MS * 1000)));
        restart();
    }
    run.isOver = true;
    pairs.clear();

    fmt::print(
        "{} kills, {} changes acknowledged; unanswered ones found whole {} times and absent {} times; {} faults\n",
        kills, run.acknowledged.load(), run.foundWhole.load(), run.foundAbsent.load(), run.faults.load());
    return run.faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
