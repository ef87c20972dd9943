/*
 * Runs each game in a forked child and learns its result from the exit status. The child sets its
 * clock, makes a GameDriver, plays the script and ends in cutPower() rather than returning into
 * the parent's test code. The parent abandons the test on any status but 0, be it a recorded
 * failure or a signal. Memory is not shared after the fork, so results pass between runs as files,
 * through note() and recall().
 */
#include "support/game/Machine.hpp"

#include "engine/Utils.hpp"
#include "runtime/core/Files.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace support {

namespace {

/// Nobody restarts a game within the same second, and the protocol's call ids rely on that.
constexpr int SECONDS_BETWEEN_RUNS = 2;

} // namespace

void Machine::run(Launch launch, const std::function<void(GameDriver&)>& script) {
    launch.data = dataFolder();
    // Counted before the fork, so that the child sees its own number and the parent keeps the
    // count. Run 1 gets the real time plus 2 seconds and run 2 plus 4, which differ even within
    // one real second.
    ++mRuns;
    // Output still buffered here would be copied into the child and could be written twice.
    std::fflush(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        try {
            engine::Utils::setTime(static_cast<std::int32_t>(std::time(nullptr)) + mRuns * SECONDS_BETWEEN_RUNS);
            GameDriver game(launch);
            script(game);
        } catch (const testing::AssertionException&) {
            // Reported where it was thrown.
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        cutPower();
    }

    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || status != 0)
        abandonTest(fmt::format("run {} of the game, as \"{}\", {}", mRuns, launch.profile,
                                WIFSIGNALED(status) ? ::strsignal(WTERMSIG(status)) : "failed"));
}

void Machine::runTogether(const std::vector<Launch>& launches,
                          const std::function<void(GameDriver&, const Launch&)>& script) {
    // Each pipe is a gate: whoever reads it waits until every end for writing has been closed.
    std::array<int, 2> start{};
    std::array<int, 2> played{};
    std::array<int, 2> quit{};
    if (::pipe(start.data()) != 0 || ::pipe(played.data()) != 0 || ::pipe(quit.data()) != 0)
        abandonTest("no pipes for the games");
    // Nothing is ever written to the pipes, so a read returns only at end of file. A child that
    // kept its own copy of start[1] or quit[1] would wait for itself, hence the closing right
    // after the fork.
    const auto waitAt = [](int gate) {
        char byte = 0;
        while (::read(gate, &byte, 1) < 0 && errno == EINTR) {
        }
    };
    std::fflush(nullptr);
    std::vector<pid_t> children;
    for (Launch launch : launches) {
        launch.data = dataFolder();
        ++mRuns;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(start[1]);
            ::close(quit[1]);
            waitAt(start[0]);
            try {
                engine::Utils::setTime(static_cast<std::int32_t>(std::time(nullptr)) + mRuns * SECONDS_BETWEEN_RUNS);
                GameDriver game(launch);
                script(game, launch);
            } catch (const testing::AssertionException&) {
                // Reported where it was thrown.
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
            ::close(played[1]);
            waitAt(quit[0]);
            cutPower();
        }
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    ::close(played[1]);
    // Its end of the pipe closes when a game has played, or has died: then all have.
    waitAt(played[0]);
    ::close(played[0]);
    ::close(quit[0]);
    ::close(quit[1]);

    std::string failures;
    // Every child is waited for before the test is abandoned, so the message can name all that
    // failed. A failed fork is in the list as a negative id.
    for (std::size_t each = 0; each < children.size(); ++each) {
        int status = 0;
        if (children[each] < 0 || ::waitpid(children[each], &status, 0) != children[each] || status != 0)
            failures += fmt::format(" \"{}\" {};", launches[each].profile,
                                    WIFSIGNALED(status) ? ::strsignal(WTERMSIG(status)) : "failed");
    }
    if (!failures.empty())
        abandonTest("games started together:" + failures);
}

void Machine::cutPower() {
    // Writes out the failure messages still in stdio buffers, because _exit skips that along with
    // static destructors and exit handlers.
    std::fflush(nullptr);
    ::_exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

void Machine::note(const std::string& key, const std::string& value) const {
    EXPECT_TRUE(rt::writeFileAtomically(mFolder / "notes" / key, value));
}

std::string Machine::recall(const std::string& key) const {
    const auto value = rt::readFile(mFolder / "notes" / key);
    if (!value)
        abandonTest("no run has left a note called " + key);
    return *value;
}

} // namespace support
