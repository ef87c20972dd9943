// What clients that do not play by the rules get from the server, and what they leave for everyone else.

#include "ServerTest.hpp"
#include "server/http/Gate.hpp"
#include "support/server/RawConnection.hpp"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <thread>

namespace server {
namespace {

using namespace std::chrono_literals;
using support::bodyOf;
using support::getRequest;
using support::RawConnection;
using support::repliesIn;
using support::statusOf;
using testing::HasSubstr;

using Connections = ServerTest;

std::string path(const std::string& query) {
    return "/games/zarn/server.php?" + query;
}

TEST_F(Connections, ChangesFromAClientThatStopsSendingAreEachAnsweredInOrderAndTheConnectionClosed) {
    // Another connection changes the order in which the server looks at them once the change is on disk.
    RawConnection other(server->port());
    int coins = START_COINS;
    for (const int requests : {1, 3}) {
        RawConnection netcat(server->port());
        std::string sent;
        for (int request = 1; request <= requests; ++request)
            sent += getRequest(path(fmt::format("version=1&userid=ann&callid={}&cmd=gainCoins&coins={}",
                                                5000 + 10 * requests + request, request)));
        ASSERT_TRUE(netcat.send(sent));
        netcat.stopSending();

        const std::vector<std::string> replies = repliesIn(netcat.receive(5s));
        ASSERT_EQ(replies.size(), static_cast<std::size_t>(requests)) << "sent together: " << requests;
        for (int request = 1; request <= requests; ++request) {
            const std::string& reply = replies[static_cast<std::size_t>(request - 1)];
            coins += request;
            EXPECT_EQ(statusOf(reply), 200) << reply;
            EXPECT_EQ(Json::parse(bodyOf(reply), nullptr, false)["userdata"]["coins"], coins) << reply;
        }
        EXPECT_TRUE(netcat.isClosedByServer()) << "it would wait for the idle time-out";
        EXPECT_EQ(ann.coins(), coins);
    }
}

/// Whether this process may open enough files for a flood and the server's side of it.
bool allowsAFlood() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    return files.rlim_cur >= 9000;
}

TEST_F(Connections, OneAddressCannotShutOutAnother) {
    ASSERT_TRUE(allowsAFlood());

    constexpr int FLOOD = 4100;
    std::vector<RawConnection> flood;
    flood.reserve(FLOOD);
    for (int connection = 0; connection < FLOOD; ++connection)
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

TEST_F(Connections, HostsThatFillTheServerWithTrickledRequestsCannotShutOutAnother) {
    ASSERT_TRUE(allowsAFlood());
    // Every place the server has left: 64 hosts of 64 connections, each answered once and kept alive.
    std::vector<RawConnection> opened;
    opened.reserve(std::size_t{64} * 64);
    for (int host = 1; host <= 64; ++host)
        for (int connection = 0; connection < 64; ++connection)
            opened.emplace_back(server->port(), fmt::format("127.0.2.{}", host));
    for (RawConnection& connection : opened)
        connection.send(getRequest("/games/zarn/nothing"));
    std::vector<RawConnection> flood;
    flood.reserve(opened.size());
    for (RawConnection& connection : opened)
        if (statusOf(connection.receive(1s, true)) == 404)
            flood.push_back(std::move(connection));
    ASSERT_GT(flood.size(), 4000U);

    // Then each trickles its next request, a byte a second on every connection at once.
    const std::string next = getRequest("/games/zarn/nothing");
    const auto began = std::chrono::steady_clock::now();
    for (std::size_t sent = 0; std::chrono::steady_clock::now() - began < 8s; ++sent) {
        for (RawConnection& connection : flood)
            connection.send(next.substr(sent % (next.size() - 1), 1));
        std::this_thread::sleep_for(1s);
    }

    RawConnection neighbour(server->port(), "127.0.3.1");
    neighbour.send(getRequest(path("version=1&userid=&callid=1&cmd=gameData")));
    EXPECT_EQ(statusOf(neighbour.receive(3s, true)), 200) << "no answer while the trickles hold every place";
    int told = 0;
    for (RawConnection& connection : flood)
        told += statusOf(connection.receive(1ms)) == 408 ? 1 : 0;
    EXPECT_EQ(told, static_cast<int>(flood.size())) << "of the trickling connections were told that they were late";
}

TEST_F(Connections, ARequestThatStallsIsToldSoAndLosesItsConnectionButAnIdleOneIsKept) {
    RawConnection idle(server->port(), "127.0.0.3");
    idle.send(getRequest(path("version=1&userid=&callid=1&cmd=gameData")));
    ASSERT_EQ(statusOf(idle.receive(3s, true)), 200);

    // A byte every half second: far more often than the idle time-out, far less than a slow line sends.
    const std::string request = getRequest(path("version=1&userid=&callid=2&cmd=gameData"));
    const struct {
        const char* name;
        bool isKeptAlive;
        bool isSilent;
    } cases[]{
        {"a new connection trickling its head", false, false},
        {"a silent new connection", false, true},
        {"a connection that was answered, trickling its next request", true, false},
    };
    for (const auto& [name, isKeptAlive, isSilent] : cases) {
        RawConnection slow(server->port(), "127.0.0.4");
        if (isKeptAlive) {
            slow.send(getRequest(path("version=1&userid=&callid=3&cmd=gameData")));
            ASSERT_EQ(statusOf(slow.receive(3s, true)), 200) << name;
            std::this_thread::sleep_for(1s);
        }
        const auto began = std::chrono::steady_clock::now();
        std::string received;
        for (std::size_t sent = 0; !slow.isClosedByServer() && std::chrono::steady_clock::now() - began < 10s;) {
            if (!isSilent && sent < request.size() - 1)
                slow.send(request.substr(sent++, 1));
            received += slow.receive(500ms);
        }
        const auto held = std::chrono::steady_clock::now() - began;
        EXPECT_TRUE(slow.isClosedByServer()) << name;
        EXPECT_GE(held, 4s) << name;
        EXPECT_LT(held, 7s) << name;
        EXPECT_EQ(statusOf(received), 408) << name << ": " << received;
        EXPECT_THAT(bodyOf(received), HasSubstr("did not arrive in time")) << name;
    }

    // The game sends none; one that trickled in would hold the connection for as long as it came.
    RawConnection body(server->port(), "127.0.0.4");
    body.send("GET " + path("version=1&userid=&callid=4&cmd=gameData") +
              " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000000\r\n\r\nx");
    const std::string refused = body.receive(3s, true);
    EXPECT_EQ(statusOf(refused), 413) << refused;
    EXPECT_THAT(bodyOf(refused), HasSubstr("takes no request body"));

    idle.send(getRequest(path("version=1&userid=&callid=5&cmd=gameData")));
    EXPECT_EQ(statusOf(idle.receive(3s, true)), 200) << "an idle connection keeps the long time-out";
}

TEST_F(Connections, ASlowLineThatKeepsSendingGetsTheLongestTurnThrough) {
    const std::string id = ann.challenge(bob.id(), 10);
    for (int round = 0; round < 10; ++round) {
        ASSERT_EQ(ann.play(id, 5)["status"], true);
        if (round < 9) {
            ASSERT_EQ(bob.play(id, 4)["status"], true);
        }
    }
    // The game's own turn carries the players' looks and items beside their picks: about 20 KB in all.
    server::Query turn = support::turnKeys(id, support::afterTurn(bob.state(id), support::picksScoring(4)));
    turn.emplace("look", std::string(20'000 - bob.url(bob.query("updatechallengedata", turn)).size(), 'x'));
    const std::string url = bob.url(bob.query("updatechallengedata", turn));
    const std::string request = getRequest(url.substr(url.find('/', std::string_view("http://").size())));

    // 3 KB a second, as a weak mobile link sends.
    constexpr std::size_t CHUNK = 300;
    RawConnection line(server->port(), "127.0.0.5");
    const auto began = std::chrono::steady_clock::now();
    for (std::size_t sent = 0; sent < request.size(); sent += CHUNK) {
        ASSERT_TRUE(line.send(request.substr(sent, CHUNK))) << "cut after " << sent << " bytes";
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_GT(std::chrono::steady_clock::now() - began, 6s) << "longer than a request's first few seconds";
    const std::string received = line.receive(3s, true);
    EXPECT_EQ(statusOf(received), 200) << received;
    EXPECT_EQ(Json::parse(bodyOf(received), nullptr, false)["status"], true) << received;
}

TEST_F(Connections, ARequestTooBigToTakeIsRefusedWithAnAnswer) {
    const auto keys = [](int count, std::size_t bytes = 0) {
        std::string query = "version=1&userid=ann&callid=6000&cmd=gameData";
        for (int key = 4; key < count; ++key)
            query += "&k" + std::to_string(key) + "=v";
        return bytes > query.size() + 5 ? query + "&big=" + std::string(bytes - query.size() - 5, 'x') : query;
    };
    const auto withLines = [](const std::string& query, int lines, std::size_t characters) {
        std::string request = "GET " + path(query) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        for (int line = 0; line < lines; ++line) {
            const std::string name = fmt::format("X-Line-{}: ", line);
            request += name + std::string(characters - std::min(characters, name.size()), 'y') + "\r\n";
        }
        return request + "\r\n";
    };
    struct Case {
        std::string request;
        int status;
        const char* reply;
    };
    std::vector<Case> cases{
        {getRequest(path(keys(64))), 200, "\"status\":true"},
        {getRequest(path(keys(65))), 414, "more than 64 keys"},
        {getRequest(path(keys(1000))), 414, "more than 64 keys"},
        {getRequest(path(keys(4) + "&big=" + std::string(40'000, 'x'))), 200, "\"status\":true"},
        {getRequest(path(keys(4) + "&big=" + std::string(50'000, 'x'))), 414, "longer than 49152 bytes"},
        {getRequest(path(keys(4) + "&big=" + std::string(70'000, 'x'))), 431, "head takes more than 57344 bytes"},
        {getRequest(path(keys(4) + std::string(20'000, '&'))), 414, "more than 64 keys"},
        {withLines(keys(4), 2000, 8), 431, ""},
        // libmicrohttpd would hand on the path up to the NUL, and serve the picture.
        {getRequest("/games/zarn/empty.png%00.xml"), 400, "the path holds a NUL"},
        {getRequest("/games/zarn/empty.png%00"), 400, "the path holds a NUL"},
    };
    // Across the edge of the connection's memory, where a head fitted and its answer did not: many lines with many
    // keys, and a few long lines with a long URL.
    for (int lines = 380; lines <= 440; lines += 2)
        cases.push_back({withLines(keys(60, 10'000), lines, 56), 0, ""});
    for (std::size_t characters = 2'100; characters <= 2'400; characters += 10)
        cases.push_back({withLines(keys(32, 40'000), 10, characters), 0, ""});

    for (const auto& [request, status, reply] : cases) {
        RawConnection connection(server->port());
        connection.send(request);
        const std::string received = connection.receive(3s, true);
        const std::string what = fmt::format("{} bytes: {}", request.size(), received.substr(0, 200));
        if (status != 0) {
            EXPECT_EQ(statusOf(received), status) << what;
            EXPECT_THAT(bodyOf(received), HasSubstr(reply)) << what;
        } else {
            EXPECT_THAT(statusOf(received), testing::AnyOf(200, 431)) << what;
        }
        if (statusOf(received) != 200) {
            const Json refusal = Json::parse(bodyOf(received), nullptr, false);
            EXPECT_TRUE(refusal.is_object() && refusal.value("status", true) == false) << "a JSON refusal: " << what;
        }
    }

    // The longest that the game sends.
    const std::string id = playMatch(ann, 5, bob, 4, 10);
    EXPECT_EQ(ann.complete(id, 2)["status"], true);
}

TEST(Hosts, AreIpv4AddressesOrIpv6Slash64s) {
    const auto hostOf = [](const char* text) {
        sockaddr_in6 ipv6{.sin6_family = AF_INET6};
        sockaddr_in ipv4{.sin_family = AF_INET};
        if (inet_pton(AF_INET, text, &ipv4.sin_addr) == 1)
            return server::hostOf(reinterpret_cast<const sockaddr*>(&ipv4));
        EXPECT_EQ(inet_pton(AF_INET6, text, &ipv6.sin6_addr), 1) << text;
        return server::hostOf(reinterpret_cast<const sockaddr*>(&ipv6));
    };
    const struct {
        const char* first;
        const char* second;
        bool isOneHost;
    } cases[]{
        {"127.0.0.1", "127.0.0.1", true},
        {"127.0.0.1", "127.0.0.2", false},
        {"::ffff:127.0.0.1", "127.0.0.1", true},
        {"::ffff:127.0.0.2", "127.0.0.1", false},
        {"2001:db8:1:2::1", "2001:db8:1:2:ffff:ffff:ffff:ffff", true},
        {"2001:db8:1:2::1", "2001:db8:1:3::1", false},
        {"fe80::1", "fe80::abcd:1", true},
        {"::1", "127.0.0.1", false},
        {"ffff:ffff::7f00:1", "127.0.0.1", false},
    };
    for (const auto& [first, second, isOneHost] : cases)
        EXPECT_EQ(hostOf(first) == hostOf(second), isOneHost) << first << " and " << second;
}

} // namespace
} // namespace server
