// A player who speaks the game server's protocol over HTTP and waits for each reply.
#pragma once

#include "server/Request.hpp"
#include "shootout/MatchView.hpp"

#include <memory>
#include <string>

namespace support {

struct HttpReply {
    long status = 0; ///< 0 when no whole reply came
    std::string body;
};

/// Five shots that a keeper diving right cannot reach, `goals` of them on target; every dive is to the right.
[[nodiscard]] shootout::RoundPicks picksScoring(int goals);

/// The state that the match would send after these picks.
[[nodiscard]] rt::Json afterTurn(rt::Json state, const shootout::RoundPicks& picks);

[[nodiscard]] server::Query turnKeys(const std::string& gameId, const rt::Json& state, int coins = 0);

class Client {
public:
    Client(std::string endpoint, std::string id);

    [[nodiscard]] const std::string& id() const { return mId; }
    void setEndpoint(std::string endpoint) { mEndpoint = std::move(endpoint); }
    void setCallCount(unsigned count) { mCallCount = count; }
    /// Connects from this 127.x.y.z address, since the server holds only so many connections of one address.
    void setLocalAddress(std::string address) { mLocalAddress = std::move(address); }

    /// A whole query with the next call id, to be sent once or many times.
    [[nodiscard]] server::Query query(const std::string& command, server::Query keys = {});
    [[nodiscard]] server::Query loginQuery(const std::string& kind = "deviceID", const std::string& oldId = "");

    /// The path is sent as it stands, dots and all.
    [[nodiscard]] HttpReply get(const std::string& url, const std::string& hostHeader = "");
    /// The URL that send() would fetch.
    [[nodiscard]] std::string url(const server::Query& query);
    /// Null unless the reply has HTTP status 200.
    rt::Json send(const server::Query& query);
    rt::Json call(const std::string& command, server::Query keys = {}) { return send(query(command, std::move(keys))); }

    rt::Json login(const std::string& kind = "deviceID", const std::string& oldId = "");
    /// The new challenge's id.
    std::string challenge(const std::string& friendId, int rounds = 3);
    [[nodiscard]] rt::Json state(const std::string& gameId);
    rt::Json play(const std::string& gameId, int goals, int coins = 0);
    rt::Json complete(const std::string& gameId, int completed);
    [[nodiscard]] rt::Json list(const char* which);
    [[nodiscard]] int coins();

private:
    std::string mEndpoint;
    std::string mId;
    std::string mLocalAddress;
    unsigned mCallCount = 1000;
    std::shared_ptr<void> mCurl;
};

} // namespace support
