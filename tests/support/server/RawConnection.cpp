/*
 * Drives one blocking TCP socket by hand and cuts the replies it brings by their Content-Length.
 * The constructor binds and connects, send() and receive() move raw bytes, and the free functions
 * work on text that has already arrived, so they need no connection. headEnd() and contentLength()
 * carry all the framing: receive() uses them to tell when a reply is whole, repliesIn() to split
 * several. A failed connection is held as mSocket == -1, which isConnected() reports.
 */
#include "support/server/RawConnection.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <utility>

namespace support {

namespace {

sockaddr_in loopback(const std::string& address, std::uint16_t port) {
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    inet_pton(AF_INET, address.c_str(), &where.sin_addr);
    return where;
}

// Gives the offset just past the blank line, or npos while the head is incomplete: in "A\r\n\r\nB"
// find() gives 1 and the result is 5.
std::size_t headEnd(std::string_view received) {
    const std::size_t end = received.find("\r\n\r\n");
    return end == std::string_view::npos ? end : end + 4;
}

// Stays 0 when the header is absent or no number can be read after it, since from_chars leaves
// length alone on failure; such a reply counts as having no body.
std::size_t contentLength(std::string_view received) {
    constexpr std::string_view NAME = "Content-Length: ";
    const std::size_t at = received.find(NAME);
    std::size_t length = 0;
    if (at != std::string_view::npos)
        std::from_chars(received.data() + at + NAME.size(), received.data() + received.size(), length);
    return length;
}

} // namespace

RawConnection::RawConnection(std::uint16_t port, const std::string& from)
    : mSocket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in source = loopback(from, 0);
    const sockaddr_in target = loopback("127.0.0.1", port);
    // Binding before connecting fixes the source address the server sees, while the source port of
    // 0 lets the kernel pick a free one.
    if (mSocket >= 0 && (bind(mSocket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
                         connect(mSocket, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0)) {
        close(mSocket);
        mSocket = -1;
    }
}

// The moved-from object is left with -1, so its destructor does not close the descriptor that now
// belongs here.
RawConnection::RawConnection(RawConnection&& other) noexcept
    : mSocket(std::exchange(other.mSocket, -1)), mIsClosed(other.mIsClosed) {}

RawConnection::~RawConnection() {
    if (mSocket >= 0)
        close(mSocket);
}

// MSG_NOSIGNAL turns a write to a closed connection into a false result instead of a SIGPIPE that
// would end the test program. A partial write is false too.
bool RawConnection::send(std::string_view bytes) {
    return ::send(mSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

void RawConnection::stopSending() {
    shutdown(mSocket, SHUT_WR);
}

std::string RawConnection::receive(std::chrono::milliseconds patience, bool wholeReply) {
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    std::string received;
    mIsClosed = false;
    // With wholeReply, a 40-byte head announcing 10 bytes ends the loop once 50 have arrived.
    // Without it, only a timeout or the end of the connection does.
    while (!wholeReply || headEnd(received) == std::string::npos ||
           received.size() < headEnd(received) + contentLength(received)) {
        // Recomputed for each chunk, so patience bounds the whole call. Rounding up makes 0.4 ms a
        // poll of 1 ms rather than one that returns at once.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        pollfd ready{mSocket, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            break;
        char buffer[4096];
        const ssize_t got = recv(mSocket, buffer, sizeof buffer, 0);
        // Both an orderly close (0) and an error such as a reset (-1) count as closed; running out
        // of patience leaves mIsClosed false.
        if (got <= 0) {
            mIsClosed = true;
            break;
        }
        received.append(buffer, static_cast<std::size_t>(got));
    }
    return received;
}

std::string getRequest(std::string_view path) {
    return "GET " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

int statusOf(std::string_view received) {
    constexpr std::string_view START = "HTTP/1.1 ";
    int status = 0;
    if (received.starts_with(START))
        std::from_chars(received.data() + START.size(), received.data() + received.size(), status);
    return status;
}

std::string bodyOf(std::string_view received) {
    const std::size_t start = headEnd(received);
    // substr() stops at the end of the text, so a body cut short comes back as far as it arrived.
    return start == std::string_view::npos ? "" : std::string(received.substr(start, contentLength(received)));
}

std::vector<std::string> repliesIn(std::string_view received) {
    std::vector<std::string> replies;
    while (headEnd(received) != std::string_view::npos) {
        const std::size_t size = headEnd(received) + contentLength(received);
        // An unfinished last reply is dropped: a 50-byte reply followed by 30 bytes of another
        // gives one entry.
        if (size > received.size())
            break;
        replies.emplace_back(received.substr(0, size));
        received.remove_prefix(size);
    }
    return replies;
}

} // namespace support
