/*
 * Checks the registry of players and the loading of their pictures. The first tests use the
 * registry alone, while the Pictures fixture puts a local web server behind FriendInfo, so that
 * requests can be counted and made to fail. Loading runs in the background: a first call for a
 * texture starts a request and gives nothing, finishBackgroundWork() lets it end, and a later call
 * gives the texture. Several tests compare whole lists of the shared registry without emptying it,
 * so they need to start with no records.
 */
#include "zarnchallenge/Friends.hpp"

#include "runtime/core/Files.hpp"
#include "runtime/display/Image.hpp"
#include "support/runtime/TempFolder.hpp"
#include "support/runtime/TestStage.hpp"
#include "support/runtime/WebServer.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"

#include <gmock/gmock.h>
#include <malloc.h>

#include <atomic>

namespace zarn {
namespace {

using testing::ElementsAre;

// An @ makes an email address and digits alone a Facebook id. Anything else is a device, even
// "12-34" and "-5", which hold nothing but digits and a hyphen.
TEST(Friends, AnIdTellsWhereItComesFrom) {
    const std::map<std::string, std::string> sources{{"a-b@c.org", "email"}, {"12-34", "device"},  {"-5", "device"},
                                                     {"abc", "device"},      {"1234", "facebook"}, {"", "facebook"}};
    for (const auto& [id, source] : sources)
        EXPECT_EQ(FriendInfo(id).mSource, source) << id;
}

TEST(Friends, ARecordStaysInTheListItWasMadeFor) {
    Friends& friends = Friends::getInstance();
    FriendInfo& random = friends.getFriend("r", "device", "Zoe", true, true);
    FriendInfo& installed = friends.getFriend("i", "device", "Ivy");
    FriendInfo& stranger = friends.getFriend("s", "facebook", "Sam", false);

    // Asking again for a known id gives the same object. The call clears mRandom but leaves the
    // name and device ID alone, and randomFriends() below still lists the record.
    EXPECT_EQ(&friends.getFriend("r", "facebook"), &random);
    EXPECT_FALSE(random.mRandom);
    EXPECT_EQ(random.mName, "Zoe");
    EXPECT_EQ(random.mDeviceID, "device");
    // The other direction: asking for a random friend does not make an installed one random,
    // though the new name is taken over.
    EXPECT_FALSE(friends.getFriend("i", "", "Ivy II", true, true).mRandom);
    EXPECT_EQ(installed.mName, "Ivy II");
    EXPECT_FALSE(friends.getFriend("s").mInstalled);

    EXPECT_THAT(friends.randomFriends(), ElementsAre(&random));
    EXPECT_THAT(friends.installedFriends(), ElementsAre(&installed));
    EXPECT_THAT(friends.newFriends(), ElementsAre(&stranger));
    friends.sortFriends();
    // In order of name: Ivy II, Sam, Zoe.
    EXPECT_THAT(friends.friends(), ElementsAre(&installed, &stranger, &random));
}

TEST(Friends, NeitherTheUserNorACurrentOpponentIsUnchallenged) {
    Friends& friends = Friends::getInstance();
    friends.getFriend("me");
    // One default-made challenge is enough to count as a current opponent.
    friends.getFriend("busy").challengeInfo().emplace_back();
    FriendInfo& idle = friends.getFriend("idle");
    UserInfo user;
    user.setGameID("me");
    friends.addUser(user);

    EXPECT_THAT(friends.unchallengedFriends(), ElementsAre(&idle));
}

class Pictures : public testing::Test, public rt::Owner {
protected:
    static constexpr std::uint32_t GREEN = 0xFF00FF00;

    // The body runs after all members are built, so the web server already has its address here.
    Pictures() { FriendInfo::setPictureHosts(web.url(), web.url("/graph")); }

    static std::string greenPicture(int width, int height) {
        const support::TempFolder folder;
        EXPECT_TRUE(rt::Bitmap(width, height, GREEN).savePng(folder / "picture.png"));
        // The bytes are read before the return destroys the temporary folder and the file in it.
        return rt::readFile(folder / "picture.png").value_or("");
    }

    support::TestStage screen{100, 100};
    std::string png = greenPicture(50, 100); ///< set before the first request
    std::atomic<bool> isWebUp = true;
    // Declared after `png` and `isWebUp`, so the server is destroyed before the members its
    // handler reads. Social picture requests get a 404 whatever isWebUp says, which forces the
    // step to the default picture.
    support::WebServer web{[this](const std::string& target) -> support::WebServer::Reply {
        if (target.starts_with("/graph") || !isWebUp)
            return {.status = 404};
        return {.body = png};
    }};
};

TEST_F(Pictures, ASocialPictureThatFailsGivesWayToTheDefaultStretchedAndMasked) {
    FriendInfo& player = Friends::getInstance().getFriend("42");
    std::vector<std::string> told;
    player.addEventListener(FriendInfo::FRIEND_UPDATE, this, [&] { told.emplace_back("record"); });
    Friends::getInstance().addEventListener(FriendInfo::FRIEND_UPDATE, this, [&] { told.emplace_back("registry"); });

    EXPECT_FALSE(player.smallTexture());
    // Asked twice while the first request is still under way; the list of requests below shows
    // that the second call adds none.
    EXPECT_FALSE(player.smallTexture());
    ASSERT_TRUE(rt::finishBackgroundWork());
    EXPECT_THAT(web.requests(), ElementsAre("/graph/42/picture?width=80&height=80", "/games/zarn/empty.png"));
    // The registry's listener hears of the change first, although it was added second.
    EXPECT_THAT(told, ElementsAre("registry", "record"));
    EXPECT_EQ(player.mSource, "fake");

    screen.stage().makeChild<rt::Image>(player.smallTexture());
    const rt::Bitmap shown = screen.capture();
    // The 50x100 source has to fill 80x80: without stretching, x = 77 would lie outside it. The
    // point (90, 90) lies beyond the picture and shows the bare stage, so an equal colour at (1,
    // 1) means that the mask has cut the corner away.
    EXPECT_EQ(shown.pixel(77, 40), GREEN);
    EXPECT_EQ(shown.pixel(40, 77), GREEN);
    EXPECT_EQ(shown.pixel(1, 1), shown.pixel(90, 90));
}

TEST_F(Pictures, AFailedDefaultIsAskedForAgainAndALoadedOneNever) {
    FriendInfo& player = Friends::getInstance().getFriend("a-guest");
    isWebUp = false;
    EXPECT_FALSE(player.largeTexture());
    ASSERT_TRUE(rt::finishBackgroundWork());

    isWebUp = true;
    // Still nothing, because this call only starts the second attempt; the failure did not mark
    // the picture as missing for good.
    EXPECT_FALSE(player.largeTexture());
    ASSERT_TRUE(rt::finishBackgroundWork());
    // Clearing drops the record's texture, yet the next call gives one at once, and the two
    // requests listed below are the failed and the successful one.
    player.clearLargeTexture();
    ASSERT_TRUE(player.largeTexture());
    EXPECT_EQ(player.largeTexture()->width(), 160);
    EXPECT_THAT(web.requests(), ElementsAre("/games/zarn/largeempty.png", "/games/zarn/largeempty.png"));
}

TEST_F(Pictures, PlayersWithTheSamePictureShareOneTexture) {
    FriendInfo& first = Friends::getInstance().getFriend("one-guest");
    FriendInfo& second = Friends::getInstance().getFriend("another-guest");
    EXPECT_FALSE(first.smallTexture());
    // Both players ask before either picture has arrived, so sharing has to work for loads that
    // overlap and not only for a finished one.
    EXPECT_FALSE(second.smallTexture());
    ASSERT_TRUE(rt::finishBackgroundWork());

    ASSERT_TRUE(first.smallTexture());
    EXPECT_EQ(first.smallTexture(), second.smallTexture());
    EXPECT_EQ(first.smallTexture()->width(), 80);
}

TEST_F(Pictures, OpponentsWithTheDefaultPictureKeepOneSourceBetweenThem) {
    // Makes `count` new players who each ask for the large picture, then waits until all of them
    // are served.
    const auto meet = [](const std::string& prefix, int count) {
        for (int each = 0; each < count; ++each)
            EXPECT_FALSE(Friends::getInstance().getFriend(prefix + std::to_string(each)).largeTexture());
        ASSERT_TRUE(rt::finishBackgroundWork());
    };
    constexpr int SIDE = 400;
    constexpr int LATER = 20;
    png = greenPicture(SIDE, SIDE);
    // The first opponent loads the shared source before memory is measured, so `before` already
    // includes it and only what later opponents add is counted.
    meet("first-", 1);
    const std::size_t before = mallinfo2().uordblks;
    meet("later-", LATER);
    // Each record and its request take a little, and the threads of the test's web server more; a source of its own
    // would take 640 kB.
    EXPECT_LT(mallinfo2().uordblks - before, std::size_t{SIDE * SIDE * 4});

    FriendInfo& last = Friends::getInstance().getFriend("later-" + std::to_string(LATER - 1));
    last.clearLargeTexture();
    ASSERT_TRUE(last.largeTexture());
    EXPECT_EQ(last.largeTexture()->width(), 160);
    // 1 + 20 = 21 requests: each opponent asks the server once, and the texture made again after
    // clearing comes from the kept source without another.
    EXPECT_EQ(web.requests().size(), std::size_t{LATER + 1});
}

TEST_F(Pictures, TheSocialNetworkIsNotAskedUnlessTheDeploymentNamesIt) {
    // Replaces the hosts set by the fixture's constructor. An id of digits would otherwise ask the
    // social network first, as "42" does in the first picture test.
    FriendInfo::setPictureHosts(web.url(), "");
    Friends::getInstance().getFriend("42").loadSmallImageFromURL();
    ASSERT_TRUE(rt::finishBackgroundWork());
    EXPECT_THAT(web.requests(), ElementsAre("/games/zarn/empty.png"));
}

} // namespace
} // namespace zarn
