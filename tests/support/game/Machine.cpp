#include "support/game/Machine.hpp"

#include "engine/Utils.hpp"
#include "runtime/core/Files.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

namespace {

/// Nobody restarts a game within the same second, and the protocol's call ids rely on that.
constexpr int SECONDS_BETWEEN_RUNS = 2;

} // namespace

void Machine::run(Launch launch, const std::function<void(GameDriver&)>& script) {
    launch.data = dataFolder();
    ++mRuns;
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

void Machine::cutPower() {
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
