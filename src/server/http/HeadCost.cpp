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
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
        size < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
        return 0;
    return info.tcpi_bytes_received;
}

void HeadCost::measure(int socket, std::span<char> buffer) {
    if (mIsEnded)
        return;
    int waiting = 0;
    const std::uint64_t received = bytesReceived(socket);
    if (ioctl(socket, FIONREAD, &waiting) != 0 || received < static_cast<std::uint64_t>(waiting))
        return;
    const std::uint64_t read = received - static_cast<std::uint64_t>(waiting);
    if (read > mLooked) {
        mCost += read - mLooked;
        mLooked = read;
    }
    const auto skipped = static_cast<std::size_t>(mLooked - read);
    const std::size_t wanted = std::min(buffer.size(), static_cast<std::size_t>(waiting));
    if (skipped >= wanted)
        return;
    const ssize_t peeked = recv(socket, buffer.data(), wanted, MSG_PEEK | MSG_DONTWAIT);
    if (peeked > static_cast<ssize_t>(skipped))
        count(buffer.subspan(skipped, static_cast<std::size_t>(peeked) - skipped));
}

void HeadCost::count(std::span<const char> bytes) {
    for (const char byte : bytes) {
        ++mLooked;
        ++mCost;
        if (byte == '\n') {
            // Empty lines before the request line are passed over, as libmicrohttpd does.
            if (mLineBytes == 0 && mLines > 0) {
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
