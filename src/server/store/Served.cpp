#include "server/store/Served.hpp"

#include "server/store/Database.hpp"

namespace server {

void Served::startRun(std::int64_t floor) {
    mDatabase.run("UPDATE served SET number = max(number + 1, ?)", floor);
}

std::int64_t Served::next() {
    return mDatabase.integer("UPDATE served SET number = number + 1 RETURNING number");
}

std::int64_t Served::last() {
    return mDatabase.integer("SELECT number FROM served");
}

} // namespace server
