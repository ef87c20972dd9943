#include "server/store/Database.hpp"

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace server {

namespace {

constexpr int LOCK_PATIENCE_MS = 10'000;
constexpr int WAL_RETRY_MS = 10;

} // namespace

Database::Database(const std::filesystem::path& file)
    : mConnection(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, LOCK_PATIENCE_MS) {
    // SQLite falls back to reading a file that it may not write. Found now, before anything has been read, it leaves
    // nothing behind: reading a file in WAL mode would make its shared-memory file, with the database's read-only
    // permissions, and that would stop a later start even once the database can be written again.
    if (sqlite3_db_readonly(mConnection.getHandle(), "main") == 1)
        throw std::runtime_error("it cannot be written (its permissions, or a read-only file system)");
    // Two processes that switch a new file to WAL together get "busy" without SQLite's own wait.
    constexpr const char* USE_WAL = "PRAGMA journal_mode = WAL";
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(LOCK_PATIENCE_MS);
    while (mConnection.tryExec(USE_WAL) == SQLITE_BUSY && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(WAL_RETRY_MS));
    mConnection.exec(USE_WAL);
    mConnection.exec("PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

SQLite::Statement& Database::prepared(const char* sql) {
    return mStatements.try_emplace(sql, mConnection, sql).first->second;
}

bool Database::isInTransaction() const {
    return sqlite3_get_autocommit(mConnection.getHandle()) == 0;
}

Transaction::Transaction(Database& database, Mode mode) : mDatabase(database), mIsNested(database.isInTransaction()) {
    if (mIsNested)
        mDatabase.run("SAVEPOINT nested");
    else // A writer takes the lock first, so that what it reads cannot be changed by another process.
        mDatabase.run(mode == Mode::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
    if (mIsOpen)
        mDatabase.mConnection.tryExec(mIsNested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK");
}

void Transaction::commit() {
    mDatabase.run(mIsNested ? "RELEASE nested" : "COMMIT");
    mIsOpen = false;
}

} // namespace server
