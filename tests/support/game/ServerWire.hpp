// The line between the game and the real server. Every command passes through unchanged and is noted, unless the
// test holds it up or answers it itself.
#pragma once

#include "support/runtime/WebServer.hpp"

#include <array>
#include <condition_variable>
#include <map>
#include <set>

namespace support {

class ServerWire {
public:
    /// The query of one request, decoded.
    using Query = std::map<std::string, std::string>;

    /// What a bad line can do to one request.
    enum class Fault {
        LostRequest, ///< the connection drops before the server hears of it
        LostReply,   ///< the server acts, and the connection drops before its answer
        Overtaken,   ///< it reaches the server only after two later requests have been answered, or after two seconds
        CutShort,    ///< the server acts, and only the first half of its answer arrives
        Rubbish,     ///< the server acts, and something else answers
        LateReply,   ///< the server acts at once, and its answer arrives after two later ones, or after two seconds
    };
    static constexpr std::array ALL_FAULTS{Fault::LostRequest, Fault::LostReply, Fault::Overtaken,
                                           Fault::CutShort,    Fault::Rubbish,   Fault::LateReply};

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
    /// From now on each request of that command reaches the server only that many seconds of the game's time after
    /// it arrived, as on a slow server.
    void delay(const std::string& command, double seconds);
    /// Undoes any of these.
    void restore(const std::string& command);
    /// How many requests are being held or delayed.
    [[nodiscard]] std::size_t waiting() const;
    /// The game's time, which its driver gives every frame.
    void setTime(double seconds);

    /// While the server is down, every request loses its connection without an answer.
    void setDown(bool down);

    /// The request that arrives `number`th from now on, counting from 1, suffers that fault.
    void spoil(std::size_t number, Fault fault);
    /// Requests that have arrived so far.
    [[nodiscard]] std::size_t arrived() const;

private:
    WebServer::Reply pass(const std::string& target);
    WebServer::Reply suffer(std::size_t number, Fault fault, const std::string& target);
    /// Whether a request of that command that arrived then is kept from going on.
    [[nodiscard]] bool isStopped(const std::string& command, double arrival) const;

    std::string mServerUrl;
    mutable std::mutex mMutex;
    std::condition_variable mRestored;
    std::map<std::string, std::string> mAnswers;
    std::set<std::string> mHeld;
    std::map<std::string, double> mDelays;
    double mTime = 0;
    std::multimap<std::string, double> mWaiting; ///< commands that have not gone on, with the time of their arrival
    bool mIsDown = false;
    std::size_t mArrived = 0;
    std::size_t mAnswered = 0;
    std::map<std::size_t, Fault> mFaults;
    std::condition_variable mOneAnswered;
    WebServer mFront;
};

/// A blocking GET, for any thread.
[[nodiscard]] WebServer::Reply fetch(const std::string& url);

} // namespace support
