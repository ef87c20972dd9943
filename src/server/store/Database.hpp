// One connection to the server's SQLite file. Values reach a statement only as bound parameters.
//
// SQLiteCpp reports failure by throwing; Service is where that stops.
#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

namespace server {

/// The rows of one query. They are read from the statement itself, so starting it again while this lives would
/// lose them.
class Rows {
public:
    template <class... Values>
    explicit Rows(SQLite::Statement& statement, const Values&... values) : mStatement(statement) {
        [[maybe_unused]] int position = 0;
        (mStatement.bind(++position, values), ...);
    }
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    ~Rows() { mStatement.tryReset(); }

    bool next() { return mStatement.executeStep(); }
    [[nodiscard]] std::int64_t integer(int column) const { return mStatement.getColumn(column).getInt64(); }
    [[nodiscard]] std::string text(int column) const { return mStatement.getColumn(column).getString(); }

private:
    SQLite::Statement& mStatement;
};

class Database {
public:
    /// Opens or makes the file, in WAL mode and with every commit synced to disk.
    explicit Database(const std::filesystem::path& file);

    /// `sql` is a literal: it is prepared once and found again by its address.
    template <class... Values>
    [[nodiscard]] Rows query(const char* sql, const Values&... values) {
        return Rows(prepared(sql), values...);
    }

    /// Returns the number of rows changed.
    template <class... Values>
    int run(const char* sql, const Values&... values) {
        query(sql, values...).next();
        return mConnection.getChanges();
    }

    /// The first column of the first row; 0 when there is none.
    template <class... Values>
    [[nodiscard]] std::int64_t integer(const char* sql, const Values&... values) {
        Rows rows = query(sql, values...);
        return rows.next() ? rows.integer(0) : 0;
    }

    void runScript(const std::string& sql) { mConnection.exec(sql); }
    [[nodiscard]] std::int64_t lastInsertedKey() const { return mConnection.getLastInsertRowid(); }

    /// False also once SQLite has rolled back a transaction by itself, as it may after a failed write.
    [[nodiscard]] bool isInTransaction() const;

private:
    friend class Transaction;

    SQLite::Statement& prepared(const char* sql);

    SQLite::Database mConnection;
    std::unordered_map<const char*, SQLite::Statement> mStatements;
};

/// Rolls back unless it was committed. Inside another transaction it is a savepoint of that one, so that it can be
/// undone alone, and its commit reaches the disk with the outer one.
class Transaction {
public:
    enum class Mode { Read, Write };

    Transaction(Database& database, Mode mode);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& mDatabase;
    bool mIsNested;
    bool mIsOpen = true;
};

} // namespace server
