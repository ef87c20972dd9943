/*
 * Counts changes in memory during a batch, over a single stored row.
 */
#include "server/store/Served.hpp"

#include "server/store/Database.hpp"

namespace server {

void Served::startRun(std::int64_t floor) {
    mDatabase.run("UPDATE served SET number = max(number + 1, ?)", floor);
}

std::int64_t Served::next() {
    if (!mInBatch)
        mInBatch = mDatabase.integer("SELECT number FROM served");
    return ++*mInBatch;
}

std::int64_t Served::last() {
    // Without forget after a batch, this would keep returning the old number and miss other
    // processes' changes.
    return mInBatch ? *mInBatch : mDatabase.integer("SELECT number FROM served");
}

void Served::keep() {
    if (mInBatch)
        mDatabase.run("UPDATE served SET number = ?", *mInBatch);
}

} // namespace server
