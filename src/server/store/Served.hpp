// The number that each reply carries as `served`, kept in the file so that it orders the replies of every process
// that shares the file, and of every run. A change takes the next number inside the write transaction of its batch;
// a reply that only reads carries the number of the last change that it sees.
//
// A batch holds the file's write lock from its start, so no other process can number a change while it is open: its
// numbers are counted here from the one read at its first change, and the last of them is written once, just before
// the batch commits, rather than by a statement for every change.
#pragma once

#include <cstdint>
#include <optional>

namespace server {

class Database;

class Served {
public:
    explicit Served(Database& database) : mDatabase(database) {}

    /// At start, inside a write transaction: moves the number on to at least `floor`. Earlier servers counted from
    /// the time of day in microseconds, which a floor of that time keeps below. It also proves the file writable.
    void startRun(std::int64_t floor);

    /// For a change, inside the write transaction of its batch.
    [[nodiscard]] std::int64_t next();
    /// For a reply that changes nothing.
    [[nodiscard]] std::int64_t last();

    /// Writes the batch's last number, inside its transaction and just before it commits.
    void keep();
    /// Once the batch has ended, committed or not.
    void forget() { mInBatch.reset(); }

private:
    Database& mDatabase;
    /// The last number that the open batch handed out; none before its first change.
    std::optional<std::int64_t> mInBatch;
};

} // namespace server
