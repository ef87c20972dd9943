#include "server/store/Replies.hpp"

#include "server/Request.hpp"
#include "server/store/Database.hpp"

namespace server {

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

void Replies::forget(const std::string& userId) {
    mDatabase.run("DELETE FROM replies WHERE user_id = ?", userId);
}

} // namespace server
