// A real HTTP server on loopback whose answers a test scripts.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct MHD_Daemon;

namespace support {

class WebServer {
public:
    struct Reply {
        int status = 200; ///< 0 closes the connection without an answer
        std::string body;
    };
    /// Gets the path with its query, as sent. Each connection has a thread of its own, so the handler may block.
    using Handler = std::function<Reply(const std::string& target)>;

    explicit WebServer(Handler handler);
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;
    ~WebServer();

    /// "http://127.0.0.1:PORT" followed by the path.
    [[nodiscard]] std::string url(const std::string& path = {}) const;
    /// The targets asked for so far, in order of arrival.
    [[nodiscard]] std::vector<std::string> requests() const;

private:
    Reply answer(const std::string& target);

    Handler mHandler;
    mutable std::mutex mMutex;
    std::vector<std::string> mRequests;
    MHD_Daemon* mDaemon;
};

} // namespace support
