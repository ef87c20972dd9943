// What a request's head will take of its connection's memory, measured while its bytes wait on the socket, before
// libmicrohttpd reads them: each byte, and HEAD_LINE_COST for each line and each key of its URL. Bytes that the
// library has read before they could be looked at count by their number alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace server {

/// What libmicrohttpd keeps of each key and header line, beside its bytes.
inline constexpr std::size_t HEAD_LINE_COST = 56;

class HeadCost {
public:
    /// A head begins at this offset of the connection's stream.
    void begin(std::uint64_t offset) {
        *this = HeadCost();
        mLooked = offset;
    }
    void addKeys(std::size_t keys) { mCost += keys * HEAD_LINE_COST; }
    /// Counts what has come since the last look, peeking into `buffer`. Gives the number of bytes waiting unread.
    std::size_t measure(int socket, std::span<char> buffer);
    [[nodiscard]] std::uint64_t cost() const { return mCost; }

private:
    void count(std::span<const char> bytes);

    std::uint64_t mLooked = 0; ///< the offset of the stream up to which its bytes are counted
    std::uint64_t mCost = 0;
    std::size_t mLines = 0;
    std::size_t mLineBytes = 0; ///< of the line being read, its line end aside
    bool mIsEnded = false;      ///< past the blank line that ends the head: what follows is another request
};

/// Every byte that has come on the socket, read or not; none where the kernel does not say.
[[nodiscard]] std::uint64_t bytesReceived(int socket);

} // namespace server
