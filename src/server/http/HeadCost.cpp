/*
 * Prices the head by peeking, so the bytes stay queued for the library to read. From two kernel
 * counts measure works out where the unread bytes lie in the stream, and hands count those not yet
 * looked at. mLooked carries over between calls and keeps a byte from being priced twice.
 */
#include "server/http/HeadCost.hpp"

#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>

namespace server {

std::uint64_t bytesReceived(int socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    // A kernel with a shorter tcp_info reports a smaller size; the 0 returned then makes measure
    // skip its counting.
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
        size < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
        return 0;
    return info.tcpi_bytes_received;
}

std::size_t HeadCost::measure(int socket, std::span<char> buffer) {
    int waiting = 0;
    if (ioctl(socket, FIONREAD, &waiting) != 0 || waiting <= 0)
        return 0;
    const auto unread = static_cast<std::size_t>(waiting);
    const std::uint64_t received = bytesReceived(socket);
    if (mIsEnded || received < unread)
        return unread;
    const std::uint64_t read = received - unread;
    if (read > mLooked) {
        mCost += read - mLooked;
        mLooked = read;
    }
    // With 500 received and 200 unread, read is 300; if mLooked is 450, the first 150 bytes peeked
    // are already counted and only the last 50 go to count.
    const auto skipped = static_cast<std::size_t>(mLooked - read);
    const std::size_t wanted = std::min(buffer.size(), unread);
    if (skipped < wanted) {
        const ssize_t peeked = recv(socket, buffer.data(), wanted, MSG_PEEK | MSG_DONTWAIT);
        if (peeked > static_cast<ssize_t>(skipped))
            count(buffer.subspan(skipped, static_cast<std::size_t>(peeked) - skipped));
    }
    return unread;
}

void HeadCost::count(std::span<const char> bytes) {
    for (const char byte : bytes) {
        ++mLooked;
        ++mCost;
        if (byte == '\n') {
            // Empty lines before the request line are passed over, as libmicrohttpd does.
            if (mLineBytes == 0 && mLines > 0) {
                // Bytes after the blank line stay uncounted, and measure counts nothing more until
                // begin resets the state.
                mIsEnded = true;
                return;
            }
            if (mLineBytes > 0) {
                ++mLines;
                mCost += HEAD_LINE_COST;
            }
            mLineBytes = 0;
        } else if (byte != '\r') {
            ++mLineBytes;
        }
    }
}

} // namespace server
