// Kills the whole game, with the server that it runs inside, with SIGKILL again and again while it plays matches
// against the house, and starts it again on the same data folder.
//
// The game notes in a ledger, synced to disk, who it is at each start and each turn that the server has answered.
// After every kill the test checks that the database passes its integrity check and holds every noted turn, and that
// the stored player is the same one and was never set aside as unreadable.
//
//     build/release/bin/kill-game --kills 100 --seed 7
#include "app/Application.hpp"
#include "runtime/core/Random.hpp"
#include "shootout/MatchView.hpp"
#include "support/game/HouseMatch.hpp"
#include "support/runtime/TempFolder.hpp"
#include "zarnchallenge/Data/ChallengeRecord.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <CLI/CLI.hpp>
#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

constexpr const char* FOLDER_VARIABLE = "PENVARRO_KILLED_GAME_FOLDER";
constexpr int LONGEST_LIFE_MS = 4000;
constexpr int SHORTEST_LIFE_MS = 300;

std::filesystem::path ledgerIn(const std::filesystem::path& folder) {
    return folder / "ledger.txt";
}

/// One line, on the disk before this returns.
void note(const std::filesystem::path& folder, const std::string& line) {
    const int file = ::open(ledgerIn(folder).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const std::string text = line + "\n";
    if (file < 0 || ::write(file, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::fsync(file) != 0)
        std::abort();
    ::close(file);
}

// The game's side: plays until it is killed.
TEST(KilledGame, PlaysUntilKilled) {
    const char* folder = std::getenv(FOLDER_VARIABLE);
    if (!folder)
        GTEST_SKIP() << "started by kill-game only";
    support::GameDriver game({.data = folder});
    game.enterAsGuest("Alice");
    note(folder, "start " + game.userID());
    // The user made each match, so plays it as its first player.
    for (;;) {
        support::onToThePicks(game, false, false);
        support::playRoundAndLeave(game);
        const zarn::ChallengeRecord record = game.controller().gameChallengeData();
        if (!record.id().empty())
            note(folder, fmt::format("turn {} {}", record.id(),
                                     shootout::MatchView(record.state()).pickedRounds(shootout::Side::Player1)));
    }
}

struct Verdict {
    int turns = 0;
    std::string fault;
};

/// Whether the folder still holds all that the ledger says was stored.
Verdict audit(const std::filesystem::path& folder) {
    Verdict verdict;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().string().find(".unreadable") != std::string::npos)
            return {0, "a stored file was set aside: " + entry.path().string()};

    const std::filesystem::path database = app::Application::databaseFile(folder);
    if (!std::filesystem::exists(database))
        return verdict;
    SQLite::Database store(database.string(), SQLite::OPEN_READONLY, 10'000);
    if (const std::string check = store.execAndGet("PRAGMA integrity_check").getString(); check != "ok")
        return {0, "integrity check: " + check};

    std::ifstream ledger(ledgerIn(folder));
    std::string player;
    for (std::string kind; ledger >> kind;) {
        if (kind == "start") {
            std::string id;
            ledger >> id;
            if (!player.empty() && id != player)
                return {verdict.turns, fmt::format("the player was {} and is now {}", player, id)};
            player = id;
        } else if (kind == "turn") {
            std::string challenge;
            int rounds = 0;
            ledger >> challenge >> rounds;
            SQLite::Statement query(store, "SELECT state FROM challenges WHERE id = ?");
            query.bind(1, static_cast<std::int64_t>(std::stoll(challenge)));
            if (!query.executeStep())
                return {verdict.turns, "challenge " + challenge + " is gone"};
            const rt::Json state = rt::json::parse(query.getColumn(0).getString());
            if (shootout::MatchView(state).pickedRounds(shootout::Side::Player1) < rounds)
                return {verdict.turns, fmt::format("challenge {} lost a stored turn", challenge)};
            ++verdict.turns;
        }
    }
    return verdict;
}

int parent(int argc, char** argv) {
    int kills = 100;
    std::uint64_t seed = 1;
    CLI::App options("Kills the game in the middle of matches and checks that nothing stored is lost.");
    options.add_option("--kills", kills)->capture_default_str();
    options.add_option("--seed", seed, "Chooses the moments")->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    const support::TempFolder folder;
    rt::Random random(seed);
    Verdict verdict;
    for (int kill = 0; kill < kills && verdict.fault.empty(); ++kill) {
        const pid_t game = ::fork();
        if (game == 0) {
            ::setenv(FOLDER_VARIABLE, folder.path().c_str(), 1);
            ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
            ::execl("/proc/self/exe", argv[0], "--gtest_filter=KilledGame.*", "--gtest_brief=1", nullptr);
            std::_Exit(127);
        }
        const int life = SHORTEST_LIFE_MS + random.below(LONGEST_LIFE_MS - SHORTEST_LIFE_MS);
        std::this_thread::sleep_for(std::chrono::milliseconds(life));
        int status = 0;
        if (::waitpid(game, &status, WNOHANG) == game) {
            verdict.fault = fmt::format("the game ended by itself with status {}", status);
            break;
        }
        ::kill(game, SIGKILL);
        ::waitpid(game, &status, 0);
        verdict = audit(folder.path());
    }
    fmt::print("{} kills, {} turns stored and found again; {}\n", kills, verdict.turns,
               verdict.fault.empty() ? "no faults" : "FAULT: " + verdict.fault);
    return verdict.fault.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

// A fault that throws is left to terminate with its stack, which fails the run as loudly as it should.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    if (std::getenv(FOLDER_VARIABLE)) {
        testing::InitGoogleTest(&argc, argv);
        return RUN_ALL_TESTS();
    }
    return parent(argc, argv);
}
