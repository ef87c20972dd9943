#include "server/store/Replies.hpp"

#include "server/Request.hpp"
#include "server/store/Database.hpp"

namespace server {

namespace {

constexpr std::int64_t NEARBY_CALLS = 60;

} // namespace

std::optional<std::string> Replies::find(const Request& request) {
    Rows row = mDatabase.query("SELECT reply FROM replies WHERE user_id = ? AND call = ? AND digest = ?",
                               request.text("userid"), request.integer("callid"), request.digest());
    if (!row.next())
        return std::nullopt;
    return row.text(0);
}

void Replies::add(const Request& request, const std::string& reply) {
    mDatabase.run("INSERT INTO replies VALUES (?, ?, ?, ?)", request.text("userid"), request.integer("callid"),
                  request.digest(), reply);
}

void Replies::startLogin(const Request& login) {
    const std::string& userId = login.text("userid");
    const std::int64_t call = login.integer("callid");
    // Counters start from the time in seconds, so calls just above this one belong to it, unless the last login was
    // so recent that its counter has run ahead of the clock. It has then left calls just below as well.
    const bool isLastLoginNear = mDatabase.integer("SELECT 1 FROM replies WHERE user_id = ? AND call BETWEEN ? AND ?",
                                                   userId, call - NEARBY_CALLS, call) != 0;
    mDatabase.run("DELETE FROM replies WHERE user_id = ? AND call NOT BETWEEN ? AND ?", userId, call + 1,
                  isLastLoginNear ? call : call + OVERTAKING_CALLS);
}

} // namespace server
