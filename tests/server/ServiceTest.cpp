// Commands that come together share one commit, and nothing of them is answered or seen before it.

#include "server/Service.hpp"

#include "support/runtime/TempFolder.hpp"
#include "support/server/Client.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace server {
namespace {

using rt::Json;
using support::Client;

constexpr int START_COINS = 250;

TEST(DatabaseCache, StaysWithinTheBoundThatTheServerIsGiven) {
    // Some 10 MB of players and replies, far beyond the bound, and far within the server's own.
    constexpr int PLAYERS = 20'000;
    constexpr int BATCH = 1'000;
    constexpr int BOUND_KILOBYTES = 512;
    const support::TempFolder folder;
    std::string error;
    const auto service =
        Service::open({.database = folder / "server.db", .cacheKilobytes = BOUND_KILOBYTES, .seed = 1}, {}, error);
    ASSERT_TRUE(service) << error;
    // Read after opening, so what the service takes at the start is left out. The figure covers
    // SQLite in the whole process.
    const std::int64_t before = sqlite3_memory_used();
    for (int player = 0; player < PLAYERS; ++player) {
        Client client{"", "player-" + std::to_string(player)};
        // Each id is new, so each request adds a player and a stored reply, and the data keeps
        // growing.
        ASSERT_EQ(Json::parse(service->answer(client.query("gainCoins", {{"coins", "5"}}), "").body)["status"], true);
        // Commits after players 999, 1999 and so on. The last player, 19999, falls on such a step
        // too, so nothing is left pending when the memory is measured.
        if (player % BATCH == BATCH - 1) {
            ASSERT_TRUE(service->settle());
        }
    }
    // Its statements and the schema take a little more.
    EXPECT_LT(sqlite3_memory_used() - before, 2 * BOUND_KILOBYTES * 1024);
}

// Calls the service directly, with no network between: the clients only build queries. A second
// connection to the same file shows what has really been committed.
class Batches : public testing::Test {
protected:
    // Throws on failure because it initialises a member, where a fatal assertion cannot be used.
    static std::unique_ptr<Service> open(const std::filesystem::path& file) {
        std::string error;
        auto opened = Service::open({.database = file, .seed = 1}, {}, error);
        if (!opened)
            throw std::runtime_error(error);
        return opened;
    }

    /// What another process finds in the file.
    std::int64_t storedCoins(const std::string& id) {
        // Returns -1 when there is no such user, which sets a missing account apart from one with
        // 0 coins. The statement ends with the call, so it does not keep a read open on the file.
        SQLite::Statement coins(watcher, "SELECT coins FROM users WHERE id = ?");
        coins.bind(1, id);
        return coins.executeStep() ? coins.getColumn(0).getInt64() : -1;
    }

    // The order matters: the service creates the file that the watcher then opens without the
    // right to create it, and the folder is destroyed last, after both connections have closed.
    support::TempFolder folder;
    std::unique_ptr<Service> service = open(folder / "server.db");
    SQLite::Database watcher{(folder / "server.db").string(), SQLite::OPEN_READWRITE};
    Client ann{"", "ann"};
    Client bob{"", "bob"};
};

TEST_F(Batches, ChangesAreHeldUntilSettledAndRefusalsAmongThemLeaveNoTrace) {
    const Answer gain = service->answer(ann.query("gainCoins", {{"coins", "5"}}), "");
    EXPECT_TRUE(gain.isHeld);
    EXPECT_EQ(storedCoins("ann"), -1) << "not committed yet";

    const Answer list = service->answer(ann.query("challengeData"), "");
    EXPECT_TRUE(list.isHeld) << "it has read what is not on disk yet";
    EXPECT_EQ(Json::parse(list.body)["userdata"]["coins"], START_COINS + 5);

    // This is the first request in bob's name, so the account that it needs is opened in the same
    // uncommitted batch as ann's gain, and must go without taking her gain along.
    const Answer refused = service->answer(
        bob.query("challenge", {{"friendID", "bob"}, {"friendName", ""}, {"state", R"({"maxrounds":3})"}}), "");
    EXPECT_EQ(Json::parse(refused.body)["status"], false);

    ASSERT_TRUE(service->settle());
    EXPECT_EQ(storedCoins("ann"), START_COINS + 5);
    EXPECT_EQ(storedCoins("bob"), -1) << "the refusal took back the account that it had opened";
    // With nothing pending, an answer that only reads can go out at once.
    EXPECT_FALSE(service->answer(ann.query("challengeData"), "").isHeld);
}

TEST_F(Batches, AFailedCommitTakesNoneOfItsChangesAndTheyCanBeSentAgain) {
    // A deferred key is checked at the commit, which then fails.
    watcher.exec("CREATE TABLE audit (user INTEGER REFERENCES users DEFERRABLE INITIALLY DEFERRED);"
                 "CREATE TRIGGER audited AFTER INSERT ON replies BEGIN INSERT INTO audit VALUES (-1); END");
    // Kept to be sent again unchanged. After the failed commit it must be carried out afresh, not
    // answered from a reply that was lost with the batch.
    const auto gain = ann.query("gainCoins", {{"coins", "5"}});
    EXPECT_TRUE(service->answer(gain, "").isHeld);
    EXPECT_TRUE(service->answer(bob.query("gainCoins", {{"coins", "7"}}), "").isHeld);
    EXPECT_FALSE(service->settle());
    EXPECT_EQ(storedCoins("ann"), -1);
    EXPECT_EQ(storedCoins("bob"), -1);

    // The audit table can stay: its rows were rolled back with the rest, so no broken reference is
    // left to fail the next commit.
    watcher.exec("DROP TRIGGER audited");
    EXPECT_EQ(Json::parse(service->answer(gain, "").body)["userdata"]["coins"], START_COINS + 5);
    ASSERT_TRUE(service->settle());
    EXPECT_EQ(storedCoins("ann"), START_COINS + 5);
}

std::int64_t served(const Answer& answer) {
    return Json::parse(answer.body)["served"].get<std::int64_t>();
}

TEST_F(Batches, EachChangeIsNumberedAfterEveryReplyBeforeItFromEveryProcessAndRun) {
    // Started later, it would have counted from a larger number.
    auto other = open(folder / "server.db");
    const auto gain = ann.query("gainCoins", {{"coins", "5"}});
    const std::int64_t gained = served(service->answer(gain, ""));
    EXPECT_EQ(served(service->answer(ann.query("challengeData"), "")), gained) << "it shows what that change left";
    ASSERT_TRUE(service->settle());
    EXPECT_EQ(served(service->answer(gain, "")), gained) << "a request sent again gets its first answer back";
    ASSERT_TRUE(service->settle());

    std::int64_t last = gained;
    // Checks one process against the last number from any of them: a read must show exactly that
    // number, a change a larger one. Settling at the end commits the change, so that the other
    // process can see it and write in its turn.
    const auto expectNumbers = [&](Service& process, const char* which) {
        const std::int64_t listed = served(process.answer(bob.query("challengeData"), ""));
        EXPECT_EQ(listed, last) << which << " reads what the last change left";
        const std::int64_t changed = served(process.answer(bob.query("gainCoins", {{"coins", "1"}}), ""));
        EXPECT_GT(changed, last) << which;
        ASSERT_TRUE(process.settle());
        last = changed;
    };
    // The processes alternate twice, so each must go on from numbers that the other gave out, not
    // just from its own.
    for (int turn = 0; turn < 2; ++turn) {
        expectNumbers(*other, "the other");
        expectNumbers(*service, "the first");
    }
    // Both are closed before the file is opened again, so the new run can only go by what is
    // stored. Even its first read must be numbered higher, where a read within one run repeats the
    // last number.
    other.reset();
    service.reset();
    service = open(folder / "server.db");
    EXPECT_GT(served(service->answer(bob.query("challengeData"), "")), last) << "a later run";
}

TEST_F(Batches, ACommandThatFailsTakesOnlyItselfBack) {
    // ABORT undoes only the failing statement and leaves the transaction open, so the service
    // itself has to take back what bob's command did before it.
    watcher.exec("CREATE TRIGGER jammed BEFORE INSERT ON replies WHEN NEW.user_id = 'bob' "
                 "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
    EXPECT_FALSE(service->answer(ann.query("gainCoins", {{"coins", "5"}}), "").isFailure);
    EXPECT_TRUE(service->answer(bob.query("gainCoins", {{"coins", "7"}}), "").isFailure);
    EXPECT_FALSE(service->answer(ann.query("gainCoins", {{"coins", "1"}}), "").isFailure);
    ASSERT_TRUE(service->settle());
    // The gains before and after the failure share its batch and both survive: 250 + 5 + 1 = 256.
    EXPECT_EQ(storedCoins("ann"), START_COINS + 6);
    EXPECT_EQ(storedCoins("bob"), -1);
}

} // namespace
} // namespace server
