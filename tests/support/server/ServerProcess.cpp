/*
 * Runs the server as a child with both output streams joined to one pipe, and takes its first line
 * as the sign that it is ready. The constructor blocks on that line, address() reads the endpoint
 * out of it, and stop() signals and reaps the child, at the latest from the destructor.
 */
#include "support/server/ServerProcess.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

namespace support {

ServerProcess::ServerProcess(const std::filesystem::path& database, const std::string& address) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("penvarro-server");
    const char* arguments[]{program.c_str(), "--listen", address.c_str(), "--db", database.c_str(), nullptr};

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 do not inherit O_CLOEXEC, so they survive the exec while the
    // original pipe ends close in the child.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    if (posix_spawn(&mPid, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ) != 0)
        mPid = 0;
    posix_spawn_file_actions_destroy(&actions);
    // Must come before the read loop: with this write end still open, a child that ended silently
    // would never produce end-of-file.
    close(ends[1]);

    mOutput = ends[0];
    for (char letter = 0; read(mOutput, &letter, 1) == 1 && letter != '\n';)
        mFirstLine += letter;
}

ServerProcess::~ServerProcess() {
    stop(SIGKILL);
    close(mOutput);
}

std::string ServerProcess::address() const {
    constexpr std::string_view READY = "listening on http://";
    return mFirstLine.starts_with(READY) ? mFirstLine.substr(READY.size()) : "";
}

int ServerProcess::stop(int signal) {
    if (mPid == 0)
        return -1;
    kill(mPid, signal);
    int status = 0;
    // Clearing mPid makes a second stop() return -1 instead of signalling a process id that may
    // have been reused.
    waitpid(std::exchange(mPid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace support
