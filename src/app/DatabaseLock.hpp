// Turns between games that share a data folder. Two games started together judge, set aside and migrate the database
// one after the other, so that each judges a file that nobody changes under it; and a game never moves a file on which
// another one is playing. The lock lives in a file of its own beside the database, which is never moved or deleted:
// a game that opened a lock file since removed would share nothing with one that made a new one.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace app {

class DatabaseLock {
public:
    /// Waits for the start of any other game on that database to end. Null with one line in `error` when the lock
    /// file cannot be used, or another start never ends.
    [[nodiscard]] static std::unique_ptr<DatabaseLock> waitToStart(const std::filesystem::path& database,
                                                                   std::string& error);

    explicit DatabaseLock(int descriptor) : mDescriptor(descriptor) {}
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;
    /// Whatever it holds is given up: a start that failed, or a game that has ended.
    ~DatabaseLock();

    /// No other game plays on the database, so it may be moved. Asked while starting.
    [[nodiscard]] bool isAlone() const { return mIsAlone; }

    /// The start is over: other games may start, and while this object lives, they know that this one plays on it.
    void play();

private:
    int mDescriptor;
    bool mIsAlone = false;
};

} // namespace app
