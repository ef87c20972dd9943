// The line between the game and the real server. Every command passes through unchanged and is noted, unless the
// test holds it up or answers it itself.
#pragma once

#include "support/runtime/WebServer.hpp"

#include <condition_variable>
#include <map>
#include <set>

namespace support {

class ServerWire {
public:
    /// The query of one request, decoded.
    using Query = std::map<std::string, std::string>;

    explicit ServerWire(std::string serverUrl);
    ~ServerWire();

    /// The host for the game to talk to, and the real one behind it.
    [[nodiscard]] std::string url() const { return mFront.url(); }
    [[nodiscard]] const std::string& serverUrl() const { return mServerUrl; }

    /// The requests so far with that `cmd`, oldest first.
    [[nodiscard]] std::vector<Query> sent(const std::string& command) const;

    /// From now on that command gets these bytes, and never reaches the server.
    void answer(const std::string& command, std::string bytes);
    /// From now on that command waits.
    void hold(const std::string& command);
    /// Undoes either.
    void restore(const std::string& command);
    /// How many requests are being held.
    [[nodiscard]] std::size_t waiting() const;

private:
    WebServer::Reply pass(const std::string& target);

    std::string mServerUrl;
    mutable std::mutex mMutex;
    std::condition_variable mRestored;
    std::map<std::string, std::string> mAnswers;
    std::set<std::string> mHeld;
    std::multiset<std::string> mWaiting;
    WebServer mFront;
};

/// A blocking GET, for any thread.
[[nodiscard]] WebServer::Reply fetch(const std::string& url);

} // namespace support
