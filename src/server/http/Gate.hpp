// What the server lets in, so that no client can shut the others out or send a request that the server could not
// even refuse. The bound on one address's connections is libmicrohttpd's; the rest is here:
//
// - a request's headers are due a few seconds after its first line, or after its connection opened, whichever came
//   first; a connection that is late loses its socket, while one that idles between requests keeps the long
//   keep-alive time-out;
// - a URL with more keys than the connection's memory could hold is answered with 414 before libmicrohttpd parses
//   it, since its parser cannot even refuse one once that memory has run out.
#pragma once

#include <microhttpd.h>

#include <chrono>
#include <deque>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace server {

/// More than the largest command needs, and few enough to fit a connection's memory with the longest URL.
inline constexpr std::size_t MAX_QUERY_KEYS = 64;
/// The last turn of a ten-round match takes about 20 KB; beyond this, the URL, its keys and the usual headers might
/// not fit a connection's memory.
inline constexpr std::size_t MAX_URL_BYTES = std::size_t{48} * 1024;

class Gate {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds HEADERS_TIME{5};

    void opened(MHD_Connection* connection) { expectHeaders(connection); }
    void closed(MHD_Connection* connection) { mDeadlines.erase(connection); }

    /// False when the request has been refused and answered on the spot: nothing else may be sent on it.
    [[nodiscard]] bool requestLine(MHD_Connection* connection, std::string_view uri);
    void headersArrived(MHD_Connection* connection) { mDeadlines.erase(connection); }

    /// Until the next deadline; none while no headers are awaited.
    [[nodiscard]] std::optional<Clock::duration> untilNextDeadline() const;
    /// Cuts the connections whose headers are overdue. libmicrohttpd then finds them closed and lets them go.
    void cutOverdue();

private:
    void expectHeaders(MHD_Connection* connection);

    std::unordered_map<MHD_Connection*, Clock::time_point> mDeadlines;
    /// In order of time; an entry whose deadline has since been met or moved is passed over.
    std::deque<std::pair<Clock::time_point, MHD_Connection*>> mDue;
};

/// What a refused request's connection carries as its request context.
[[nodiscard]] void* refusedMark();

} // namespace server
