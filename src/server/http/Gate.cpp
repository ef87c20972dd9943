/*
 * Follows each connection through the phases of its requests and steps in where one is too big,
 * too late or finished. The server reports events through opened, requestLine, headArrived,
 * answered and closed, while look and cutOverdue find out for themselves what the sockets and the
 * clock say. All of them share the record in mWatched, whose phase decides which calls still have
 * an effect. Deadlines sit in a queue that is never edited: an entry counts only while it equals
 * the record's due time. The gate shuts sockets down but never closes them, and a record goes only
 * when closed is called.
 */
#include "server/http/Gate.hpp"

#include "server/commands/Commands.hpp"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace server {

namespace {

int socketOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    return info != nullptr ? info->connect_fd : -1;
}

enum class Waiting : std::uint8_t { Bytes, Nothing, End };

/// What waits on the socket that libmicrohttpd has not read yet.
Waiting waitingOn(int socket) {
    char next = 0;
    // Peeking leaves the byte in place for libmicrohttpd to read, and MSG_DONTWAIT keeps a silent
    // client from blocking the caller.
    const ssize_t peeked = recv(socket, &next, 1, MSG_PEEK | MSG_DONTWAIT);
    if (peeked > 0)
        return Waiting::Bytes;
    // A result of 0 means that the client has ended its stream. Errors other than "nothing yet" or
    // an interrupted call count as the end too.
    return peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) ? Waiting::Nothing : Waiting::End;
}

// The default stands for 431, the one other status that turnAway is given; a new status needs its
// own case.
std::string_view reasonPhrase(unsigned status) {
    switch (status) {
    case MHD_HTTP_BAD_REQUEST:
        return "Bad Request";
    case MHD_HTTP_REQUEST_TIMEOUT:
        return "Request Timeout";
    case MHD_HTTP_URI_TOO_LONG:
        return "URI Too Long";
    default:
        return "Request Header Fields Too Large";
    }
}

} // namespace

std::uint64_t hostOf(const sockaddr* address) {
    // A part of IPv6 that is never handed out, so that no /64 counts with an IPv4 address.
    constexpr std::uint64_t IPV4 = 0xFFFF'FFFF'0000'0000;
    if (address->sa_family == AF_INET)
        return IPV4 | ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
    // Other address families share host 0, as do connections whose address opened cannot learn, so
    // they are counted together.
    if (address->sa_family != AF_INET6)
        return 0;
    const in6_addr& ipv6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&ipv6)) {
        std::uint32_t ipv4 = 0;
        // The last four of the sixteen bytes hold the IPv4 address in network order, so it gives
        // the same key as a plain IPv4 connection.
        std::memcpy(&ipv4, &ipv6.s6_addr[12], sizeof ipv4);
        return IPV4 | ntohl(ipv4);
    }
    std::uint64_t prefix = 0;
    // The first byte ends in the top eight bits; the last eight bytes of the address are ignored.
    for (int byte = 0; byte < 8; ++byte)
        prefix = prefix << 8 | ipv6.s6_addr[byte];
    return prefix;
}

Gate::Gate() : mEvents(epoll_create1(EPOLL_CLOEXEC)) {}

Gate::~Gate() {
    if (mEvents >= 0)
        close(mEvents);
}

// Only looks at the count, which opened raises: with 63 open the next is admitted, with 64 it is
// not.
bool Gate::admits(const sockaddr* address) const {
    const auto found = mConnectionsOfHost.find(hostOf(address));
    return found == mConnectionsOfHost.end() || found->second < MAX_CONNECTIONS_PER_HOST;
}

void Gate::opened(MHD_Connection* connection) {
    const MHD_ConnectionInfo* client = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    Watched watched{.socket = socketOf(connection),
                    .host = client != nullptr && client->client_addr != nullptr ? hostOf(client->client_addr) : 0};
    ++mConnectionsOfHost[watched.host];
    // References into an unordered_map survive rehashing, so this one stays good through the calls
    // below.
    Watched& added = mWatched.insert_or_assign(connection, watched).first->second;
    watch(connection, added, true);
    // The clock starts before any byte has come, so a client that connects and stays silent is
    // timed out as well.
    arrive(connection, added, Clock::now());
}

// Entries left in mDue for this connection are not searched for; cutOverdue passes over them when
// it finds no record or another due time.
void Gate::closed(MHD_Connection* connection) {
    const auto found = mWatched.find(connection);
    if (found == mWatched.end())
        return;
    watch(connection, found->second, false);
    if (const auto host = mConnectionsOfHost.find(found->second.host); host != mConnectionsOfHost.end())
        if (--host->second == 0)
            mConnectionsOfHost.erase(host);
    mWatched.erase(found);
}

void Gate::requestLine(MHD_Connection* connection, std::string_view uri) {
    const auto found = mWatched.find(connection);
    if (found == mWatched.end() || found->second.phase == Phase::Refused)
        return;
    Watched& watched = found->second;
    // The library can read a new request before look or sweep notices it, so its clock and head
    // count may have to start here.
    if (watched.phase != Phase::Arriving)
        arrive(connection, watched, Clock::now());
    const std::string_view path = uri.substr(0, uri.find('?'));
    // "/a?x=1&y=2" has one '&' and so two keys; a URL without '?' has none, and a bare "/a?"
    // counts as one.
    const auto keys = path.size() == uri.size() ? 0 : 1 + std::ranges::count(uri.substr(path.size()), '&');
    // libmicrohttpd decodes the path in place and hands it on as C text, which would end at the NUL.
    const bool holdsNul = path.find("%00") != std::string_view::npos;
    if (holdsNul) {
        turnAway(connection, watched, MHD_HTTP_BAD_REQUEST, "the path holds a NUL");
    } else if (uri.size() > MAX_URL_BYTES) {
        turnAway(connection, watched, MHD_HTTP_URI_TOO_LONG,
                 fmt::format("the URL is longer than {} bytes", MAX_URL_BYTES));
    } else if (static_cast<std::size_t>(keys) > MAX_QUERY_KEYS) {
        turnAway(connection, watched, MHD_HTTP_URI_TOO_LONG,
                 fmt::format("the URL has more than {} keys", MAX_QUERY_KEYS));
    } else {
        // The keys add to the cost of the head, so a URL within both limits above can still tip
        // the total over.
        watched.head.addKeys(static_cast<std::size_t>(keys));
        if (watched.head.cost() > MAX_HEAD_COST)
            turnAwayTooBig(connection, watched);
    }
}

// A connection without a record passes, while one already refused does not.
bool Gate::headArrived(MHD_Connection* connection) {
    const auto found = mWatched.find(connection);
    if (found == mWatched.end() || found->second.phase == Phase::Refused)
        return found == mWatched.end();
    Watched& watched = found->second;
    const MHD_ConnectionInfo* head = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
    const std::size_t bytes = head != nullptr ? head->header_size : 0;
    // Without a callback the library only counts the values. Headers, cookies and URL keys each
    // weigh HEAD_LINE_COST on top of the head's bytes.
    const auto lines = static_cast<std::size_t>(std::max(
        0, MHD_get_connection_values(
               connection, static_cast<MHD_ValueKind>(MHD_HEADER_KIND | MHD_COOKIE_KIND | MHD_GET_ARGUMENT_KIND),
               nullptr, nullptr)));
    // Such a head fitted, but the answer might not: libmicrohttpd would close the connection without a word.
    if (bytes + lines * HEAD_LINE_COST > MAX_HEAD_COST) {
        turnAwayTooBig(connection, watched);
        return false;
    }
    // With 1000 bytes taken by earlier requests and a head of 300, this becomes 1300, the mark
    // that sweep compares the kernel's count with.
    watched.consumed = watched.startBytes + bytes;
    watched.phase = Phase::Served;
    // Disowns the queued deadline; otherwise cutOverdue could write a 408 while the server is
    // answering.
    watched.due = {};
    return true;
}

void Gate::answered(MHD_Connection* connection) {
    const auto found = mWatched.find(connection);
    // Only a served request can become idle, so a connection that the gate refused is not brought
    // back to life.
    if (found == mWatched.end() || found->second.phase != Phase::Served)
        return;
    found->second.phase = Phase::Idle;
}

bool Gate::isOpen(MHD_Connection* connection) const {
    const auto found = mWatched.find(connection);
    return found == mWatched.end() || found->second.phase != Phase::Refused;
}

void Gate::look() {
    // At once: the sockets stay ready while their bytes wait, so a second call could give the same ones again.
    mReady.resize(std::max<std::size_t>(mWatched.size(), 1));
    // The zero time-out makes this a poll. On failure the count is -1 and the loop does not run.
    const int count = epoll_wait(mEvents, mReady.data(), static_cast<int>(mReady.size()), 0);
    for (int event = 0; event < count; ++event) {
        auto* connection = static_cast<MHD_Connection*>(mReady[static_cast<std::size_t>(event)].data.ptr);
        const auto found = mWatched.find(connection);
        if (found == mWatched.end() || (found->second.phase != Phase::Idle && found->second.phase != Phase::Arriving))
            continue;
        Watched& watched = found->second;
        // A positive measure already shows that bytes are waiting, which saves a second peek.
        const bool isMeasured = watched.phase == Phase::Arriving && watched.head.measure(watched.socket, mPeeked) > 0;
        const Waiting waiting = isMeasured ? Waiting::Bytes : waitingOn(watched.socket);
        // Every request that it sent is answered, or the one that it began can never end.
        if (waiting == Waiting::End)
            shut(connection, watched);
        if (waiting != Waiting::Bytes)
            continue;
        if (watched.phase == Phase::Idle) {
            // arrive resets the head's count, so the bytes that revealed this request are measured
            // only after it.
            arrive(connection, watched, Clock::now());
            watched.head.measure(watched.socket, mPeeked);
        }
        if (watched.head.cost() > MAX_HEAD_COST)
            turnAwayTooBig(connection, watched);
    }
}

// A stale entry at the top can make this too short, which costs only an early wake-up. A time
// already past gives zero, not a negative wait.
std::optional<Gate::Clock::duration> Gate::untilNextDeadline() const {
    if (mDue.empty() && mWatched.empty())
        return std::nullopt;
    const Clock::time_point next = mDue.empty()       ? mNextSweep
                                   : mWatched.empty() ? mDue.top().due
                                                      : std::min(mDue.top().due, mNextSweep);
    return std::max(next - Clock::now(), Clock::duration::zero());
}

void Gate::cutOverdue() {
    const Clock::time_point now = Clock::now();
    if (now >= mNextSweep)
        sweep(now);
    while (!mDue.empty() && mDue.top().due <= now) {
        const Deadline deadline = mDue.top();
        // Popped before it is handled, because schedule and turnAway push new entries onto the
        // same queue.
        mDue.pop();
        const auto found = mWatched.find(deadline.connection);
        if (found == mWatched.end() || found->second.due != deadline.due)
            continue;
        Watched& watched = found->second;
        // For a refused connection the deadline is the end of its time to read the answer, so the
        // socket is now shut both ways.
        if (watched.phase == Phase::Refused) {
            watched.due = {};
            shutdown(watched.socket, SHUT_RDWR);
            continue;
        }
        // Time is earned only when a deadline falls due. If 2048 bytes have come after 5 seconds,
        // 2 more are earned and the check moves to 7 seconds after the start; if nothing more
        // comes by then, the request is turned away.
        const auto earned = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(static_cast<double>(arrivedBytes(watched)) / BYTES_A_SECOND));
        if (const Clock::time_point due = watched.start + GRACE + earned; due > now)
            schedule(deadline.connection, watched, due);
        else
            turnAway(deadline.connection, watched, MHD_HTTP_REQUEST_TIMEOUT, "the request did not arrive in time");
    }
}

void Gate::arrive(MHD_Connection* connection, Watched& watched, Clock::time_point start) {
    watched.phase = Phase::Arriving;
    watched.start = start;
    // Taken from consumed and not from the kernel's count, which already includes the bytes that
    // gave this request away.
    watched.startBytes = watched.consumed;
    watched.head.begin(watched.consumed);
    schedule(connection, watched, start + GRACE);
}

void Gate::sweep(Clock::time_point now) {
    mNextSweep = now + SWEEP;
    for (auto& [connection, watched] : mWatched)
        if (watched.phase == Phase::Idle && bytesReceived(watched.socket) > watched.consumed)
            arrive(connection, watched, now);
}

void Gate::schedule(MHD_Connection* connection, Watched& watched, Clock::time_point due) {
    // The record and the queue must get the same time, since equality is how cutOverdue recognises
    // the live entry.
    watched.due = due;
    mDue.push({due, connection});
}

void Gate::watch(MHD_Connection* connection, const Watched& watched, bool isWatched) const {
    // The pointer comes back from epoll_wait as look's key into mWatched. EPOLLRDHUP also reports
    // a client that has only stopped sending.
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP, .data = {.ptr = connection}};
    // Adding a socket twice, or taking one away that is not there, changes nothing.
    epoll_ctl(mEvents, isWatched ? EPOLL_CTL_ADD : EPOLL_CTL_DEL, watched.socket, &event);
}

void Gate::turnAwayTooBig(MHD_Connection* connection, Watched& watched) {
    // Its first line may not be in yet, so this says nothing of the URL alone.
    turnAway(connection, watched, MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE,
             fmt::format("the request's head takes more than {} bytes", MAX_HEAD_COST));
}

void Gate::turnAway(MHD_Connection* connection, Watched& watched, unsigned status, std::string_view reason) {
    const std::string body = refuse(std::string(reason)).dump();
    const std::string reply = fmt::format("HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
                                          "Connection: close\r\n\r\n{}",
                                          status, reasonPhrase(status), body.size(), body);
    // libmicrohttpd sends nothing while it reads a request, and a socket's buffer takes far more than this: the
    // answer goes whole, or the client has gone.
    std::ignore = send(watched.socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    // Ends the stream after the queued answer, yet leaves the receiving side open until the
    // deadline set below.
    shutdown(watched.socket, SHUT_WR);
    watched.phase = Phase::Refused;
    // The set is level-triggered, so unread bytes on a refused socket would otherwise be reported
    // at every look.
    watch(connection, watched, false);
    schedule(connection, watched, Clock::now() + LINGER);
}

// Unlike turnAway, this sends nothing and sets no deadline, as no answer is owed. The record
// stays, marked as refused, until closed is called.
void Gate::shut(MHD_Connection* connection, Watched& watched) {
    shutdown(watched.socket, SHUT_RDWR);
    watched.phase = Phase::Refused;
    watched.due = {};
    watch(connection, watched, false);
}

std::uint64_t Gate::arrivedBytes(const Watched& watched) {
    const std::uint64_t received = bytesReceived(watched.socket);
    // A count below the start gives 0, because unsigned subtraction would wrap and earn the
    // request an enormous extension.
    return received > watched.startBytes ? received - watched.startBytes : 0;
}

} // namespace server
