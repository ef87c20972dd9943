/*
 * Runs a player account against a real file in a temporary folder and checks what a later run
 * finds there. Each GameRun built on the shared path is one start of the game, and two alive
 * together act as two copies open at once. Tests change the Hero's fields, ask for a save or a
 * login, then move the clock on with nextFrame, because queued work and answers wait for that.
 * Results are read back through a fresh GameRun, the raw file or the captured warnings.
 */
#include "services/PlayerAccount.hpp"

#include "runtime/core/Files.hpp"
#include "services/Device.hpp"
#include "services/StoredObject.hpp"
#include "support/runtime/LogCapture.hpp"
#include "support/runtime/TempFolder.hpp"

#include <gmock/gmock.h>

namespace services {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Default member values are set before the constructor body runs, so keep meets fields that
// already hold them. Tests write straight to the fields and expect the next save to carry the
// change.
struct Hero : PlayerRecord {
    Hero() {
        keep("name", name);
        keep("level", level);
        keep("volume", volume);
        keep("isNew", isNew);
        keep("born", born);
        limit("name", 12);
    }
    using PlayerRecord::stopSaving;

    std::string name;
    int level = 1;
    double volume = 1;
    bool isNew = true;
    DateTime born;
};

/// One run of a game.
struct GameRun {
    explicit GameRun(const fs::path& file) : account(file) {
        // The class is set before init, since hero() casts the current player to Hero and
        // dereferences it without a check.
        account.setPlayerClass<Hero>();
        account.init("game", "secret-key", "1.0");
    }
    Hero& hero() const { return *account.currentPlayer<Hero>(); }

    PlayerAccount account;
};

void nextFrame(double seconds = 0.02) {
    rt::Clock::get().advance(seconds);
}

struct PlayerAccountTest : testing::Test {
    support::TempFolder folder;
    // Members are initialised in the order of declaration, so folder must stay above file.
    fs::path file = folder / "players/me.json";
    support::LogCapture log;
};

TEST_F(PlayerAccountTest, AQueuedSaveReachesTheNextRunAndKeepsWhatItDoesNotKnow) {
    ASSERT_TRUE(rt::writeFileAtomically(file, R"({"player": {"level": 4, "fromTheFuture": [1]}})"));
    const GameRun first(file);
    EXPECT_EQ(first.hero().level, 4);
    EXPECT_EQ(first.hero().authType(), "guest");
    first.hero().name = "Zoë \"Z\"";
    first.hero().volume = 0.25;
    first.hero().isNew = false;
    // The final 123 shows that single milliseconds survive the file, and the total is far beyond
    // 32 bits.
    first.hero().born += std::chrono::milliseconds(1'800'000'000'123);
    first.hero().saveQueued();
    nextFrame();

    const GameRun second(file);
    EXPECT_EQ(second.hero().name, "Zoë \"Z\"");
    EXPECT_EQ(second.hero().volume, 0.25);
    EXPECT_FALSE(second.hero().isNew);
    EXPECT_EQ(second.hero().born, first.hero().born);
    EXPECT_THAT(*rt::readFile(file), AllOf(HasSubstr("fromTheFuture"), Not(HasSubstr("secret-key"))));
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(PlayerAccountTest, AnUnreadableRecordIsSetAsideAndNeverOverwritten) {
    // Valid JSON that is too long: the filler alone is MAX_STORED_BYTES, and the text around it
    // takes the record over that size.
    const std::string huge = R"({"player": {"name": "Ann"}, "more": ")" + std::string(MAX_STORED_BYTES, '.') + "\"}";
    const std::vector<std::string> spoilt{"",
                                          R"({"player": {"name": "cut sh)",
                                          "[]",
                                          R"({"player": 3})",
                                          R"({"player": {"name": ["x"]}})",
                                          R"({"player": {"name": "thirteen chs."}})",
                                          R"({"player": {"name": "Tab\tbed"}})",
                                          R"({"player": {"name": "Nul\u0000"}})",
                                          huge};
    for (const std::string& bytes : spoilt) {
        ASSERT_TRUE(rt::writeFileAtomically(file, bytes));
        const GameRun run(file);
        EXPECT_EQ(run.hero().name, "");
        // The run starts with an empty name and saves to the same path, so the spoilt bytes must
        // have been moved away before this.
        run.hero().save();
    }

    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path() != file)
            kept.push_back(*rt::readFile(entry.path()));
    // Each spoilt text must turn up once in its own neighbouring file, byte for byte, so a later
    // one may not replace an earlier one.
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(spoilt));
    EXPECT_THAT(log.warnings, AllOf(testing::SizeIs(spoilt.size()), Each(HasSubstr("me.json.unreadable"))));

    // Characters are counted, not bytes.
    ASSERT_TRUE(rt::writeFileAtomically(file, R"({"player": {"name": "Zoë Zoë Zoë"}})"));
    // This name has 11 characters but 14 bytes in UTF-8, so a byte count would reject it.
    EXPECT_EQ(GameRun(file).hero().name, "Zoë Zoë Zoë");
}

TEST_F(PlayerAccountTest, AFailedSaveIsReportedLogsNobodyInAndIsTriedAgain) {
    // A plain file now takes the place of the players folder, so nothing can be stored below it
    // until it is removed.
    ASSERT_TRUE(rt::writeFileAtomically(file.parent_path(), "a file where the folder belongs"));
    GameRun run(file);
    int failures = 0;
    const auto failed = [&](const std::string&) { ++failures; };
    run.hero().save([] { FAIL(); }, failed);
    run.account.loginWithKey(
        "42", [] { FAIL(); }, failed);
    run.hero().name = "Kept";
    run.hero().saveQueued();
    nextFrame();
    // The save and the login each call failed once. The queued save has no callback, and the
    // repeated trouble still gives a single warning.
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(run.hero().authType(), "guest");
    EXPECT_EQ(log.warnings.size(), 1U);

    fs::remove(file.parent_path());
    // The queued change has to survive the failure in memory, because no new save is asked for
    // before the retry.
    nextFrame(PlayerAccount::RETRY_SECONDS);
    EXPECT_EQ(GameRun(file).hero().name, "Kept");
}

TEST_F(PlayerAccountTest, LoginsAnswerLaterAndAreRemembered) {
    GameRun run(file);
    std::vector<std::string> answers;
    const auto done = [&] { answers.emplace_back("done"); };
    const auto failed = [&](const std::string&, bool mailed) { answers.emplace_back(mailed ? "mailed" : "refused"); };

    run.account.loginWithKey("42", done, {});
    // The login is already in the file, as the loop's first check shows; only its answer waits for
    // the frame.
    EXPECT_THAT(answers, testing::IsEmpty());
    using Verdict = PlayerAccount::EmailVerdict;
    for (const Verdict verdict : {Verdict::Refused, Verdict::ConfirmationSent, Verdict::Accepted}) {
        // Checked before each attempt, so it also proves that a refused and a merely mailed login
        // leave the key login in place.
        EXPECT_EQ(GameRun(file).hero().authType(), "key");
        // The check is replaced three times before a frame passes, so each login must be judged by
        // the check set just before it. The verdict is captured by value because the loop variable
        // ends with its iteration.
        run.account.setEmailCheck([=](const std::string&) { return verdict; });
        run.account.loginWithEmail("ann@example.com", done, failed);
    }
    nextFrame();

    EXPECT_THAT(answers, testing::ElementsAre("done", "refused", "mailed", "done"));
    EXPECT_EQ(GameRun(file).hero().authType(), "email");
    EXPECT_EQ(GameRun(file).hero().authId(), "ann@example.com");
}

TEST_F(PlayerAccountTest, ARefreshTakesUpAnotherRunsSaveButLosesNoUnsavedChange) {
    const GameRun one(file);
    const GameRun other(file);
    other.hero().level = 7;
    other.hero().save();
    one.hero().refresh();
    EXPECT_EQ(one.hero().level, 7);

    one.hero().level = 8;
    // The file still says 7 here, so taking it up would lose the unsaved 8.
    one.hero().refresh();
    EXPECT_EQ(one.hero().level, 8);

    ASSERT_TRUE(rt::writeFileAtomically(file, "{"));
    bool failed = false;
    one.hero().refresh([] { FAIL(); }, [&](const std::string&) { failed = true; });
    nextFrame();
    EXPECT_TRUE(failed);
    EXPECT_EQ(one.hero().level, 8);
}

TEST_F(PlayerAccountTest, WhatWasQueuedIsTheLastThingSavedOnceSavingStops) {
    const GameRun run(file);
    run.hero().name = "Real";
    run.hero().saveQueued();
    run.hero().stopSaving();
    // Changed after stopSaving but before the frame, so a queued save that read the fields late
    // would store this name.
    run.hero().name = "Stand-in";
    run.hero().saveQueued();
    run.hero().save();
    nextFrame();
    EXPECT_EQ(GameRun(file).hero().name, "Real");
}

TEST_F(PlayerAccountTest, AProfilesNameCannotLeadOutOfTheDataFolder) {
    // Joining an absolute path with operator/ drops the folder, and ".." climbs out once the path
    // is normalised. Both must still end directly in players, as must the empty name.
    for (const char* profile : {"../../etc/passwd", "/tmp/x", "..", ""})
        EXPECT_EQ(playerFile(folder.path(), profile).lexically_normal().parent_path(), folder / "players") << profile;
}

} // namespace
} // namespace services
