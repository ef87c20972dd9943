#include "server/http/Gate.hpp"

#include "server/commands/Commands.hpp"

#include <fmt/core.h>
#include <sys/socket.h>

#include <algorithm>

namespace server {

namespace {

int socketOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    return info != nullptr ? info->connect_fd : -1;
}

/// Written straight to the socket, which carries nothing else at this point: libmicrohttpd sends nothing while it
/// reads a request.
void answerAndClose(MHD_Connection* connection, std::string_view reason) {
    const std::string body = refuse(std::string(reason)).dump();
    const std::string reply = fmt::format("HTTP/1.1 414 URI Too Long\r\nContent-Type: application/json\r\n"
                                          "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                                          body.size(), body);
    const int socket = socketOf(connection);
    // A new socket's buffer takes far more than this, so it goes whole or the client has gone.
    std::ignore = send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    // libmicrohttpd lets the connection go once the client has read the answer and closed its side too.
    shutdown(socket, SHUT_WR);
}

} // namespace

void* refusedMark() {
    static char mark;
    return &mark;
}

bool Gate::requestLine(MHD_Connection* connection, std::string_view uri) {
    if (!mDeadlines.contains(connection))
        expectHeaders(connection);
    const std::size_t query = uri.find('?');
    const auto keys = query == std::string_view::npos ? 0 : 1 + std::ranges::count(uri.substr(query), '&');
    if (uri.size() > MAX_URL_BYTES)
        answerAndClose(connection, fmt::format("the URL is longer than {} bytes", MAX_URL_BYTES));
    else if (static_cast<std::size_t>(keys) > MAX_QUERY_KEYS)
        answerAndClose(connection, fmt::format("the URL has more than {} keys", MAX_QUERY_KEYS));
    else
        return true;
    return false;
}

std::optional<Gate::Clock::duration> Gate::untilNextDeadline() const {
    if (mDue.empty())
        return std::nullopt;
    return std::max(mDue.front().first - Clock::now(), Clock::duration::zero());
}

void Gate::cutOverdue() {
    const Clock::time_point now = Clock::now();
    while (!mDue.empty() && mDue.front().first <= now) {
        const auto [due, connection] = mDue.front();
        mDue.pop_front();
        const auto found = mDeadlines.find(connection);
        if (found == mDeadlines.end() || found->second != due)
            continue;
        mDeadlines.erase(found);
        shutdown(socketOf(connection), SHUT_RDWR);
    }
}

void Gate::expectHeaders(MHD_Connection* connection) {
    const Clock::time_point due = Clock::now() + HEADERS_TIME;
    mDeadlines.insert_or_assign(connection, due);
    mDue.emplace_back(due, connection);
}

} // namespace server
