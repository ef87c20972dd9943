// Children that a library forks, as SDL does to draw a message window, end when the program is ended.
#include "runtime/core/Children.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace rt {
namespace {

TEST(Children, AChildForkedUnderTheGuardEndsWithItsProgram) {
    std::array<int, 2> pipe{};
    ASSERT_EQ(::pipe(pipe.data()), 0);
    const pid_t program = ::fork();
    if (program == 0) {
        ::close(pipe[0]);
        const ChildrenEndWithUs guard;
        // The child holds the pipe open for as long as it lives, and tells its number.
        if (const pid_t child = ::fork(); child == 0) {
            ::pause();
            ::_exit(EXIT_SUCCESS);
        } else if (::write(pipe[1], &child, sizeof child) != sizeof child) {
            ::_exit(EXIT_FAILURE);
        }
        ::close(pipe[1]);
        ::pause();
        ::_exit(EXIT_SUCCESS);
    }
    ::close(pipe[1]);
    pid_t child = 0;
    ASSERT_EQ(::read(pipe[0], &child, sizeof child), sizeof child);
    ::kill(program, SIGTERM);
    ::waitpid(program, nullptr, 0);

    // The pipe reads its end once nobody holds it open for writing: once the child has ended.
    constexpr int PATIENCE_MS = 10'000;
    pollfd ending{.fd = pipe[0], .events = POLLIN, .revents = 0};
    const bool hasEnded = ::poll(&ending, 1, PATIENCE_MS) == 1 && ::read(pipe[0], &child, sizeof child) == 0;
    EXPECT_TRUE(hasEnded) << "the child lives on after its program";
    if (!hasEnded)
        ::kill(child, SIGKILL);
    ::close(pipe[0]);
}

} // namespace
} // namespace rt
