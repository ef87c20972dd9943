#include "server/store/Inspection.hpp"

#include "server/store/Database.hpp"
#include "server/store/Schema.hpp"

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <vector>

namespace server {

namespace {

namespace fs = std::filesystem;
using Verdict = Inspection::Verdict;

constexpr int LOCK_PATIENCE_MS = 10'000;

/// The names of the tables. An index that is missing loses nothing and stops nothing.
using Tables = std::set<std::string>;

Tables tablesOf(Database& database) {
    Tables tables;
    Rows rows = database.query("SELECT name FROM sqlite_master WHERE type = 'table'");
    while (rows.next())
        tables.insert(rows.text(0));
    return tables;
}

struct Schema {
    std::int64_t version = 0;
    Tables tables;
};

const Schema& ours() {
    static const Schema schema = [] {
        Database fresh(":memory:");
        Transaction transaction(fresh, Transaction::Mode::Write);
        (void)migrate(fresh);
        transaction.commit();
        return Schema{fresh.integer("PRAGMA user_version"), tablesOf(fresh)};
    }();
    return schema;
}

/// The statements that make the file's tables, indexes and the rest, in an order that can be run again.
std::vector<std::string> definitionsIn(SQLite::Database& file) {
    std::vector<std::string> definitions;
    SQLite::Statement rows(file, "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' "
                                 "ORDER BY type = 'table' DESC, type = 'index' DESC, rowid");
    while (rows.executeStep())
        definitions.push_back(rows.getColumn(0).getString());
    return definitions;
}

/// What a file of that version and those definitions lacks once the server's steps have brought it up to date;
/// empty when nothing. A step that cannot be taken on it counts as lacking.
std::string missingFrom(const std::vector<std::string>& definitions, std::int64_t version) {
    try {
        Database copy(":memory:");
        for (const std::string& definition : definitions)
            copy.runScript(definition);
        copy.runScript(fmt::format("PRAGMA user_version = {}", version));
        Transaction transaction(copy, Transaction::Mode::Write);
        (void)migrate(copy);
        transaction.commit();

        const Tables found = tablesOf(copy);
        for (const std::string& table : ours().tables)
            if (!found.contains(table))
                return fmt::format("its table {} is missing", table);
    } catch (const std::exception& failure) {
        return fmt::format("its tables are not ours ({})", failure.what());
    }
    return {};
}

bool canWrite(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    return ::access(file.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK) == 0;
}

/// What SQLite's walk over every page of the file finds wrong, on one line; empty when nothing.
std::string damageIn(SQLite::Database& file) {
    std::string found;
    SQLite::Statement check(file, "PRAGMA quick_check(1)");
    while (check.executeStep())
        found += check.getColumn(0).getString();
    if (found == "ok")
        return {};
    constexpr std::string_view WHICH_DATABASE = "*** in database main ***\n";
    if (found.starts_with(WHICH_DATABASE))
        found.erase(0, WHICH_DATABASE.size());
    std::ranges::replace(found, '\n', ' ');
    return fmt::format("its pages are damaged: {}", found);
}

} // namespace

Inspection inspect(const fs::path& file) {
    std::error_code error;
    const fs::file_status link = fs::symlink_status(file, error);
    if (!fs::exists(link))
        return {};
    const fs::file_status status = fs::status(file, error);
    if (fs::is_symlink(link) && !fs::is_regular_file(status))
        return {Verdict::Damaged, "it is a link that leads to no file"};
    if (!fs::is_regular_file(status))
        return {Verdict::Damaged, "it is not a file"};
    // Opening a file in WAL mode makes its companion files; those of a file that cannot be written would stop a
    // later start.
    if (!canWrite(file))
        return {};

    try {
        SQLite::Database connection(file.string(), SQLite::OPEN_READWRITE, LOCK_PATIENCE_MS);
        // A log that was there before belongs to the file, and is not this look's to write into it or delete, in a
        // file that may be damaged or of a newer version. One that the look made itself holds nothing, and the last
        // connection to close deletes it.
        if (fs::exists(file.string() + "-wal", error))
            sqlite3_db_config(connection.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // One read transaction: what is judged is one state of the file, whatever another process commits meanwhile.
        connection.exec("BEGIN");
        const std::int64_t version = connection.execAndGet("PRAGMA user_version").getInt64();
        const std::vector<std::string> definitions = definitionsIn(connection);
        if (std::string damage = damageIn(connection); !damage.empty())
            return {Verdict::Damaged, std::move(damage)};
        connection.exec("COMMIT");
        // Only a file that SQLite reads as sound can be newer: a spoilt header may seem to say anything.
        if (version > ours().version)
            return {Verdict::Newer,
                    fmt::format("its schema is version {}, and this one knows {}", version, ours().version)};
        if (std::string missing = missingFrom(definitions, version); !missing.empty())
            return {Verdict::Damaged, std::move(missing)};
    } catch (const SQLite::Exception& failure) {
        if (const int code = failure.getErrorCode() & 0xFF; code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
            return {Verdict::Damaged, failure.what()};
    }
    return {};
}

} // namespace server
