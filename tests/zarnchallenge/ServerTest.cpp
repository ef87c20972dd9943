/*
 * Runs Server against a local web server and compares the URLs it asks for, then checks how
 * ZarnChallenge chooses between replies that arrive out of order. In the protocol tests a call
 * queues a request, lastRequest() waits for the background work, and the newest URL is examined.
 * Server and ZarnChallenge are reached through static members and a shared instance, so what one
 * test sets can still be there in the next.
 */
#include "zarnchallenge/Server.hpp"

#include "engine/Network/RequestQueue.hpp"
#include "engine/Utils.hpp"
#include "runtime/window/Runtime.hpp"
#include "support/runtime/WebServer.hpp"
#include "zarnchallenge/Data/Reply.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zarn {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

class Protocol : public testing::Test {
protected:
    // The web member is built before this body runs, so its URL exists by now. The app ID has a
    // colon and a space to show that it gets escaped.
    Protocol() {
        Server::setHost(web.url());
        ZarnChallenge::getInstance().setAppID("Zarn: Penvarro");
    }

    std::string lastRequest() {
        // Without this wait the request might not have arrived yet. EXPECT is used because ASSERT
        // cannot return from a function that gives a value.
        EXPECT_TRUE(rt::finishBackgroundWork());
        return web.requests().empty() ? "" : web.requests().back();
    }

    support::WebServer web{[](const std::string&) { return support::WebServer::Reply{.body = "the reply"}; }};
};

TEST_F(Protocol, CountsCallsFromOneAndFromTheTimeOfEachLogin) {
    std::string reply;
    Server::gameData([&](const std::string& bytes, int) { reply = bytes; });
    // The whole URL is compared, so this needs a Server that has counted no call and has no user
    // yet.
    EXPECT_EQ(lastRequest(), "/games/zarn/server.php?version=1&userid=&callid=1&appid=Zarn%3A%20Penvarro&cmd=gameData");
    EXPECT_EQ(reply, "the reply");
    // No URL of the game server is asked for twice, so its replies are the ones that the request queue bounds.
    EXPECT_GT(engine::RequestQueue::getInstance().cachedLatestBytes(), 0U);
    EXPECT_EQ(engine::RequestQueue::getInstance().cachedBytes(),
              engine::RequestQueue::getInstance().cachedLatestBytes());

    const auto seconds = [] { return engine::Utils::getTime().time_since_epoch().count() / 1000; };
    const auto before = seconds();
    Server::loginUser("a+b@c.org", "old", "A&B= +é", "unsent", "ios", "email", "a+b@c.org", {});
    // Read straight after the login, before another call moves the counter on.
    const auto loginCall = Server::mCallCount;
    // A login within second 1000 may be numbered 1001: above the time before it, and at most one
    // above the time after it.
    EXPECT_THAT(loginCall, testing::AllOf(testing::Gt(before), testing::Le(seconds() + 1)));
    // Reserved characters in a value must be escaped or they would split the query: & becomes %26,
    // = becomes %3D, + becomes %2B, and é its two UTF-8 bytes.
    EXPECT_THAT(lastRequest(), EndsWith("userid=a%2Bb%40c.org&callid=" + std::to_string(loginCall) +
                                        "&appid=Zarn%3A%20Penvarro&cmd=login&oldid=old&name=A%26B%3D%20%2B%C3%A9"
                                        "&deviceID=email&platform=ios&email=a%2Bb%40c.org"));

    Server::challengeData({});
    // The next call keeps the user of the login and adds one to its number.
    EXPECT_THAT(lastRequest(), HasSubstr("userid=a%2Bb%40c.org&callid=" + std::to_string(loginCall + 1) + "&"));

    Server::mCallCount = UINT32_MAX;
    Server::challengeData({});
    // The counter wraps from its largest value to 0.
    EXPECT_THAT(lastRequest(), HasSubstr("&callid=0&"));
}

TEST_F(Protocol, SendsEachCommandUnderTheNamesThatServersKnow) {
    const rt::Json object{{"a", 1}};
    const std::string encoded = "%7B%22a%22%3A1%7D";
    // Pairs a call with the text expected after "cmd=", parameters in their exact order. An empty
    // UserData is sent as null.
    const std::vector<std::pair<std::function<void()>, std::string>> commands{
        {[] { Server::updateName("N"); }, "updateName&name=N"},
        {[&] { Server::updateUser(UserData(object)); }, "update&data=" + encoded},
        {[] { Server::updateUser({}); }, "update&data=null"},
        {[] { Server::updateToken("T"); }, "updateToken&token=T"},
        {[&] { Server::updatePlayerInfo(object); }, "updateplayerinfo&player=" + encoded},
        {[&] { Server::challengeUser("f", "F", object, {}); }, "challenge&friendID=f&friendName=F&state=" + encoded},
        {[] { Server::challengeInfo("7", {}); }, "challengeinfo&challengeID=7"},
        {[] { Server::getQuickGame({}); }, "quickgame"},
        {[&] { Server::updateChallangeData("7", object, 50, "go", false, {}); },
         "updatechallengedata&gameID=7&state=" + encoded + "&action=go&coins=50&quickgame=false"},
        {[] { Server::completeChallange("7"); }, "completechallengedata&gameID=7&completed=1&action="},
        {[] { Server::completeQuickGame(2); }, "completequickgame&win=2"},
        {[] {
             Server::nudgeFriend(ChallengeRecord(rt::Json{{"id", 7}}));
         },
         "nudge&gameID=7"},
        {[] { Server::gainCoins(25, {}); }, "gainCoins&coins=25"},
        {[] { Server::startPurchase("p"); }, "completePurchase&name=p"},
        {[] { Server::completePurchase("p"); }, "startPurchase&name=p"},
        {[] { Server::playAdColony(25); }, "playAdColony&coins=25"},
        {[] { Server::randomGame(); }, "randomGame"},
        {[] { Server::randomFriends(); }, "randomfriends"},
        {[] {
             // The ids are wrapped in an object under "friendlist", and the whole object is
             // escaped into one parameter.
             Server::getFriendInfo({"x", "y"}, {});
         },
         "friends&friends=%7B%22friendlist%22%3A%5B%22x%22%2C%22y%22%5D%7D"},
    };
    for (const auto& [send, expected] : commands) {
        send();
        // Matching from "&cmd=" on leaves out the user and call ids, which depend on earlier
        // calls.
        EXPECT_THAT(lastRequest(), EndsWith("&cmd=" + expected));
    }
}

TEST(Replies, OneThatALaterReplyOvertookDoesNotPutBackOlderUserData) {
    ZarnChallenge& controller = ZarnChallenge::getInstance();
    // Hands over a reply with these coins and returns the coins that the controller shows
    // afterwards, which are the old ones if the reply was refused.
    const auto arrives = [&](int coins, std::optional<std::int64_t> served) {
        rt::Json reply{{"status", true}, {"userdata", {{"coins", coins}}}};
        if (served)
            reply["served"] = *served;
        controller.setUserData(Reply(rt::json::dump(reply)));
        return controller.userData().coins();
    };
    EXPECT_EQ(arrives(290, 1'800'000'000'000'001), 290);
    EXPECT_EQ(arrives(790, 1'800'000'000'000'003), 790);
    EXPECT_EQ(arrives(290, 1'800'000'000'000'002), 790) << "carried out before the one shown";
    // Only a lower number is refused: after 3, a reply numbered 2 changes nothing, but a second 3
    // is taken.
    EXPECT_EQ(arrives(800, 1'800'000'000'000'003), 800) << "the same command answered again";
    EXPECT_EQ(arrives(810, std::nullopt), 810) << "from a server that does not number its replies";
}

TEST(Replies, TheWinRecordIsThatOfTheLatestReplyThatHasOne) {
    ZarnChallenge& controller = ZarnChallenge::getInstance();
    const auto arrives = [&](std::optional<int> wins, std::int64_t served) {
        rt::Json reply{{"status", true}, {"served", served}, {"userdata", {{"coins", 100}}}};
        if (wins)
            reply["record"] = {{"wins", *wins}, {"losses", 3}};
        const Reply taken(rt::json::dump(reply));
        // User data goes first, so its number has already moved on when the record is judged.
        controller.setUserData(taken);
        controller.setRecordData(taken);
        return controller.recordData().wins;
    };
    EXPECT_EQ(arrives(1, 11), 1);
    EXPECT_EQ(controller.recordData().losses, 3);
    EXPECT_EQ(arrives(std::nullopt, 14), 1) << "a reply without one leaves it";
    // The record held is from 11, as 14 brought none, so 13 is newer and is taken. After that 12
    // is too old.
    EXPECT_EQ(arrives(2, 13), 2) << "newer than the record held, if not than the user data";
    EXPECT_EQ(arrives(1, 12), 2) << "carried out before the one shown";
}

} // namespace
} // namespace zarn
