// What the server lets in, so that no client can shut the others out or send a request that the server could not
// even refuse. libmicrohttpd reads the sockets; the gate watches them beside it, through what the kernel counts of
// each, and acts where the library would not:
//
// - one host holds a few connections at a time: an IPv4 address, or an IPv6 /64, which one host commonly holds whole;
// - a request, head and body, is due a few seconds after its first byte (on a new connection, after its opening),
//   and later the more of it has come: a slow line that keeps sending is served, one that stalls is told so with 408
//   and loses its connection, while a connection that idles between requests keeps the long keep-alive time-out;
// - a request's head must fit well within the connection's memory: libmicrohttpd cannot even refuse one once that
//   memory has run out, so the gate refuses it first and writes the answer to the socket itself;
// - a client that has stopped sending is let go once every request that it sent has its answer, which libmicrohttpd
//   would miss when the end of the stream came with the last request.
#pragma once

#include "server/http/HeadCost.hpp"

#include <microhttpd.h>
#include <sys/epoll.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <queue>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace server {

/// Far more than a game keeps open, and few enough that one host cannot take every place.
inline constexpr unsigned MAX_CONNECTIONS_PER_HOST = 64;
/// More than the largest command needs, and few enough to fit a connection's memory with the longest URL.
inline constexpr std::size_t MAX_QUERY_KEYS = 64;
/// The last turn of a ten-round match takes about 20 KB; beyond this, the URL, its keys and the usual headers might
/// not fit a connection's memory.
inline constexpr std::size_t MAX_URL_BYTES = std::size_t{48} * 1024;
/// What a head may take of the connection's 64 KB (see HeadCost). Above about 61 KB, libmicrohttpd has no room left
/// to write any answer, or runs out in the middle of the head.
inline constexpr std::size_t MAX_HEAD_COST = std::size_t{56} * 1024;

/// The host whose connections count together: an IPv4 address, or the first 64 bits of an IPv6 one. An IPv4 address
/// mapped into IPv6 counts as itself.
[[nodiscard]] std::uint64_t hostOf(const sockaddr* address);

class Gate {
public:
    using Clock = std::chrono::steady_clock;
    /// A request's first few seconds...
    static constexpr std::chrono::seconds GRACE{5};
    /// ...and a second more for each kilobyte that has come: a line at a third of 3 KB/s still sends the game's
    /// longest request, 20 KB, with time to spare, while a trickle of a byte a second is cut after the grace.
    static constexpr std::size_t BYTES_A_SECOND = 1024;
    /// How long a refused or late client has to read its answer before its connection is shut.
    static constexpr std::chrono::seconds LINGER{2};
    /// How often connections between requests are asked whether more has come on them than their requests took: the
    /// look at the socket misses a byte that the library reads first.
    static constexpr std::chrono::seconds SWEEP{1};

    Gate();
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;
    ~Gate();

    /// Whether a connection from this address may open.
    [[nodiscard]] bool admits(const sockaddr* address) const;
    void opened(MHD_Connection* connection);
    void closed(MHD_Connection* connection);

    /// The request's first line is in, before libmicrohttpd parses its keys. It may be refused on the spot.
    void requestLine(MHD_Connection* connection, std::string_view uri);
    /// The head is in. False when it has been refused and answered on the spot.
    [[nodiscard]] bool headArrived(MHD_Connection* connection);
    /// The request has all of its answer; the connection waits for the next one.
    void answered(MHD_Connection* connection);
    /// Whether the connection may still be answered.
    [[nodiscard]] bool isOpen(MHD_Connection* connection) const;

    /// Looks at what has come on connections that are between requests or in the middle of one. Called before
    /// libmicrohttpd reads, so that a head that grows too big is refused before the library has it, and after.
    void look();
    /// Until the next deadline; none while no request is awaited.
    [[nodiscard]] std::optional<Clock::duration> untilNextDeadline() const;
    /// Tells the connections whose requests are overdue, and shuts those whose time to read it is over.
    /// libmicrohttpd then finds them closed and lets them go.
    void cutOverdue();

private:
    enum class Phase : std::uint8_t {
        Idle,     ///< between requests
        Arriving, ///< a request's bytes are coming
        Served,   ///< its head is in; the server answers it
        Refused,  ///< answered by the gate; the socket is shut at its deadline
    };
    struct Watched {
        int socket = -1;
        std::uint64_t host = 0;
        Phase phase = Phase::Arriving;
        Clock::time_point start;
        std::uint64_t startBytes = 0; ///< what had come on the connection before this request
        std::uint64_t consumed = 0;   ///< what the requests answered so far took of the stream
        HeadCost head;
        Clock::time_point due;
    };
    struct Deadline {
        Clock::time_point due;
        MHD_Connection* connection;
        bool operator>(const Deadline& other) const { return due > other.due; }
    };

    void arrive(MHD_Connection* connection, Watched& watched, Clock::time_point start);
    /// Connections between requests on which more has come than their requests took have begun another.
    void sweep(Clock::time_point now);
    void schedule(MHD_Connection* connection, Watched& watched, Clock::time_point due);
    void watch(MHD_Connection* connection, const Watched& watched, bool isWatched) const;
    void turnAwayTooBig(MHD_Connection* connection, Watched& watched);
    /// Writes the refusal, stops watching, and gives the client LINGER to read it.
    void turnAway(MHD_Connection* connection, Watched& watched, unsigned status, std::string_view reason);
    void shut(MHD_Connection* connection, Watched& watched);
    /// The head so far: from what has come since the request began.
    [[nodiscard]] static std::uint64_t arrivedBytes(const Watched& watched);

    std::unordered_map<MHD_Connection*, Watched> mWatched;
    std::unordered_map<std::uint64_t, unsigned> mConnectionsOfHost;
    /// In order of time; an entry whose deadline has since been met or moved is passed over.
    std::priority_queue<Deadline, std::vector<Deadline>, std::greater<>> mDue;
    Clock::time_point mNextSweep;
    std::vector<char> mPeeked = std::vector<char>(std::size_t{64} * 1024);
    std::vector<epoll_event> mReady;
    int mEvents; ///< an epoll set, level-triggered, of the sockets that the gate has not given up
};

} // namespace server
