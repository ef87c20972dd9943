#include "app/DatabaseLock.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace app {

namespace {

// Two bytes of the lock file, locked as ranges that belong to the open file rather than to the process, so that two
// games in one process take turns as two processes do. Every game holds "playing" shared while it plays; a start
// holds "starting" whole, and asks for "playing" whole only to learn whether anyone else plays.
constexpr off_t STARTING = 0;
constexpr off_t PLAYING = 1;

/// A start takes well under a second; one that has not ended by then belongs to a game that hangs.
constexpr auto START_PATIENCE = std::chrono::seconds(30);
constexpr auto START_POLL = std::chrono::milliseconds(20);

bool lockByte(int descriptor, off_t byte, short kind) {
    struct flock range {};
    range.l_type = kind;
    range.l_whence = SEEK_SET;
    range.l_start = byte;
    range.l_len = 1;
    return ::fcntl(descriptor, F_OFD_SETLK, &range) == 0;
}

} // namespace

std::unique_ptr<DatabaseLock> DatabaseLock::waitToStart(const std::filesystem::path& database, std::string& error) {
    const std::string name = database.string() + ".lock";
    const int descriptor = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = fmt::format("cannot make the lock file {}: {} (the folder's permissions, or a read-only file system)",
                            name, std::strerror(errno));
        return nullptr;
    }
    auto lock = std::make_unique<DatabaseLock>(descriptor);
    const auto giveUp = std::chrono::steady_clock::now() + START_PATIENCE;
    while (!lockByte(descriptor, STARTING, F_WRLCK)) {
        if (errno != EAGAIN && errno != EACCES) {
            error = fmt::format("cannot lock {}: {}", name, std::strerror(errno));
            return nullptr;
        }
        if (std::chrono::steady_clock::now() > giveUp) {
            error = fmt::format("another Penvarro has been starting on {} for {} s and has not finished: end it, or "
                                "name another folder with --data",
                                database.string(), START_PATIENCE.count());
            return nullptr;
        }
        std::this_thread::sleep_for(START_POLL);
    }
    lock->mIsAlone = lockByte(descriptor, PLAYING, F_WRLCK);
    if (!lock->mIsAlone && !lockByte(descriptor, PLAYING, F_RDLCK)) {
        error = fmt::format("cannot lock {}: {}", name, std::strerror(errno));
        return nullptr;
    }
    return lock;
}

void DatabaseLock::play() {
    // Both changes are atomic: nobody can slip in between a start's end and its play.
    lockByte(mDescriptor, PLAYING, F_RDLCK);
    lockByte(mDescriptor, STARTING, F_UNLCK);
    mIsAlone = false;
}

DatabaseLock::~DatabaseLock() {
    ::close(mDescriptor);
}

} // namespace app
