// A bare TCP connection to a server on this machine, from a loopback address of the test's choosing, for the
// requests that no HTTP client would send: cut short, sent a byte at a time, or followed by a half-close.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace support {

class RawConnection {
public:
    /// Connects without waiting for the server to take the connection. `from` is a 127.x.y.z address.
    RawConnection(std::uint16_t port, const std::string& from = "127.0.0.1");
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    RawConnection(RawConnection&& other) noexcept;
    RawConnection& operator=(RawConnection&&) = delete;
    ~RawConnection();

    [[nodiscard]] bool isConnected() const { return mSocket >= 0; }
    bool send(std::string_view bytes);
    /// Shuts the sending side, as a client that has said all it has to say.
    void stopSending();

    /// What arrives within `patience`, up to the server's close or, with `wholeReply`, to the end of one reply.
    [[nodiscard]] std::string receive(std::chrono::milliseconds patience, bool wholeReply = false);
    /// Whether the server has closed the connection, as seen by the last receive().
    [[nodiscard]] bool isClosedByServer() const { return mIsClosed; }

private:
    int mSocket = -1;
    bool mIsClosed = false;
};

/// "GET PATH HTTP/1.1" with a Host header and the blank line.
[[nodiscard]] std::string getRequest(std::string_view path);

/// The status of the first reply in `received`; 0 when there is none.
[[nodiscard]] int statusOf(std::string_view received);
/// The body of the first reply in `received`, by its Content-Length.
[[nodiscard]] std::string bodyOf(std::string_view received);
/// Each whole reply in `received`, in order.
[[nodiscard]] std::vector<std::string> repliesIn(std::string_view received);

} // namespace support
