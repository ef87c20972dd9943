#include "server/store/Inspection.hpp"

#include "server/store/Database.hpp"
#include "server/store/Schema.hpp"

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <optional>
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

/// The schema's version as the file's header tells it, when that is the whole truth: the file is SQLite's and no
/// write-ahead log stands beside it. Reading it so leaves no companion file behind.
std::optional<std::int64_t> versionInHeader(const fs::path& file) {
    constexpr std::string_view MAGIC{"SQLite format 3\0", 16};
    constexpr std::size_t USER_VERSION_AT = 60;
    std::error_code error;
    if (fs::exists(file.string() + "-wal", error))
        return std::nullopt;
    std::array<char, USER_VERSION_AT + 4> header{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(header.data(), header.size()) || std::string_view(header.data(), MAGIC.size()) != MAGIC)
        return std::nullopt;
    std::uint32_t version = 0;
    for (std::size_t at = USER_VERSION_AT; at < header.size(); ++at)
        version = (version << 8U) | static_cast<unsigned char>(header[at]);
    return version;
}

bool canWrite(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    return ::access(file.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK) == 0;
}

} // namespace

Inspection inspect(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status))
        return {};
    if (!fs::is_regular_file(status))
        return {Verdict::Damaged, "it is not a file"};
    const auto newer = [](std::int64_t version) {
        return Inspection{Verdict::Newer,
                          fmt::format("its schema is version {}, and this one knows {}", version, ours().version)};
    };
    if (const auto version = versionInHeader(file); version && *version > ours().version)
        return newer(*version);
    // Opening a file in WAL mode makes its companion files; those of a file that cannot be written would stop a
    // later start.
    if (!canWrite(file))
        return {};

    try {
        SQLite::Database connection(file.string(), SQLite::OPEN_READWRITE, LOCK_PATIENCE_MS);
        // Left to itself, the last connection to close writes the log into the file and deletes it: neither is this
        // look's to do, to a file that may be damaged or of a newer version.
        sqlite3_db_config(connection.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        const std::int64_t version = connection.execAndGet("PRAGMA user_version").getInt64();
        if (version > ours().version)
            return newer(version);
        if (std::string missing = missingFrom(definitionsIn(connection), version); !missing.empty())
            return {Verdict::Damaged, std::move(missing)};
    } catch (const SQLite::Exception& failure) {
        if (const int code = failure.getErrorCode() & 0xFF; code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
            return {Verdict::Damaged, failure.what()};
    }
    return {};
}

} // namespace server
