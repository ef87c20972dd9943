// The number that each reply carries as `served`, kept in the file so that it orders the replies of every process
// that shares the file, and of every run. A change takes the next number in its own transaction; a reply that only
// reads carries the number of the last change that it sees.
#pragma once

#include <cstdint>

namespace server {

class Database;

class Served {
public:
    explicit Served(Database& database) : mDatabase(database) {}

    /// At start, inside a write transaction: moves the number on to at least `floor`. Earlier servers counted from
    /// the time of day in microseconds, which a floor of that time keeps below. It also proves the file writable.
    void startRun(std::int64_t floor);

    /// For a change, inside its write transaction.
    [[nodiscard]] std::int64_t next();
    /// For a reply that changes nothing.
    [[nodiscard]] std::int64_t last();

private:
    Database& mDatabase;
};

} // namespace server
