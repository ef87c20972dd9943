// What clients that do not play by the rules get from the server, and what they leave for everyone else.

#include "ServerTest.hpp"
#include "support/server/RawConnection.hpp"

#include <sys/resource.h>

#include <thread>

namespace server {
namespace {

using namespace std::chrono_literals;
using support::bodyOf;
using support::getRequest;
using support::RawConnection;
using support::statusOf;
using testing::HasSubstr;

using Connections = ServerTest;

std::string path(const std::string& query) {
    return "/games/zarn/server.php?" + query;
}

TEST_F(Connections, AChangeFromAClientThatStopsSendingIsAnsweredAndTheConnectionClosed) {
    // Another connection changes the order in which the server looks at them once the change is on disk.
    RawConnection other(server->port());
    RawConnection netcat(server->port());
    ASSERT_TRUE(netcat.send(getRequest(path("version=1&userid=ann&callid=5000&cmd=gainCoins&coins=5"))));
    netcat.stopSending();

    const std::string received = netcat.receive(5s);
    EXPECT_EQ(statusOf(received), 200) << received;
    EXPECT_EQ(Json::parse(bodyOf(received), nullptr, false)["userdata"]["coins"], START_COINS + 5) << received;
    EXPECT_TRUE(netcat.isClosedByServer()) << "it would wait for the idle time-out";
    EXPECT_EQ(ann.coins(), START_COINS + 5);
}

TEST_F(Connections, OneAddressCannotShutOutAnother) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    ASSERT_GE(files.rlim_cur, 9000U) << "the flood and the server's side of it";

    std::vector<RawConnection> flood;
    for (int connection = 0; connection < 4100; ++connection)
        flood.emplace_back(server->port());
    ASSERT_TRUE(flood.back().isConnected());

    RawConnection neighbour(server->port(), "127.0.0.2");
    neighbour.send(getRequest(path("version=1&userid=&callid=1&cmd=gameData")));
    const auto asked = std::chrono::steady_clock::now();
    const std::string received = neighbour.receive(3s, true);
    EXPECT_EQ(statusOf(received), 200) << "no answer while one address floods";
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);

    int open = 0;
    for (RawConnection& connection : flood)
        open += connection.receive(1ms).empty() && !connection.isClosedByServer() ? 1 : 0;
    EXPECT_LE(open, 64) << "of the flood's connections are still held";
}

TEST_F(Connections, HeadersThatDoNotArriveInAFewSecondsLoseTheConnectionButAnIdleOneIsKept) {
    RawConnection idle(server->port(), "127.0.0.3");
    idle.send(getRequest(path("version=1&userid=&callid=1&cmd=gameData")));
    ASSERT_EQ(statusOf(idle.receive(3s, true)), 200);

    // A byte every half second: far more often than the idle time-out.
    const std::string request = getRequest(path("version=1&userid=&callid=2&cmd=gameData"));
    for (const bool isSilent : {false, true}) {
        RawConnection slow(server->port(), "127.0.0.4");
        const auto opened = std::chrono::steady_clock::now();
        for (std::size_t sent = 0; !slow.isClosedByServer() && std::chrono::steady_clock::now() - opened < 10s;) {
            if (!isSilent && sent < request.size() - 1)
                slow.send(request.substr(sent++, 1));
            std::ignore = slow.receive(500ms);
        }
        const auto held = std::chrono::steady_clock::now() - opened;
        EXPECT_TRUE(slow.isClosedByServer()) << (isSilent ? "silent" : "trickling");
        EXPECT_GE(held, 4s);
        EXPECT_LT(held, 7s);
    }

    idle.send(getRequest(path("version=1&userid=&callid=3&cmd=gameData")));
    EXPECT_EQ(statusOf(idle.receive(3s, true)), 200) << "an idle connection keeps the long time-out";
}

TEST_F(Connections, ARequestTooBigToTakeIsRefusedWithAnAnswer) {
    const auto keys = [](int count) {
        std::string query = "version=1&userid=ann&callid=6000&cmd=gameData";
        for (int key = 4; key < count; ++key)
            query += "&k" + std::to_string(key) + "=v";
        return query;
    };
    const struct {
        std::string query;
        int status;
        const char* reply;
    } cases[]{
        {keys(64), 200, "\"status\":true"},
        {keys(65), 414, "more than 64 keys"},
        {keys(1000), 414, "more than 64 keys"},
        {keys(4) + "&big=" + std::string(40'000, 'x'), 200, "\"status\":true"},
        {keys(4) + "&big=" + std::string(50'000, 'x'), 414, "longer than 49152 bytes"},
        {keys(4) + "&big=" + std::string(70'000, 'x'), 414, ""},
        {keys(4) + std::string(20'000, '&'), 414, "more than 64 keys"},
    };
    for (const auto& [query, status, reply] : cases) {
        RawConnection connection(server->port());
        connection.send(getRequest(path(query)));
        const std::string received = connection.receive(3s, true);
        EXPECT_EQ(statusOf(received), status) << query.size() << " bytes";
        EXPECT_THAT(bodyOf(received), HasSubstr(reply)) << query.size() << " bytes";
    }

    // The longest that the game sends.
    const std::string id = playMatch(ann, 5, bob, 4, 10);
    EXPECT_EQ(ann.complete(id, 2)["status"], true);
}

} // namespace
} // namespace server
