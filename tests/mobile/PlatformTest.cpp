/*
 * Checks how the platform is recognised, how a device id is formed and when the rating prompt
 * appears. switchOn stands for starting on a phone of a given kind and profile, and the fixture's
 * one folder lets what was saved be found again by a later start.
 */
#include "mobile/platform.hpp"

#include "PhoneTest.hpp"
#include "mobile/mobileRater.hpp"

#include <set>

namespace mobile {
namespace {

using Platform = PhoneTest;

TEST_F(Platform, TheDesktopAndAnAmazonBuildAreNoPhone) {
    EXPECT_FALSE(platform::isOnIOS() || platform::isOnAndroid());
    EXPECT_EQ(platform::getID(), "");

    switchOn(DeviceKind::Android);
    EXPECT_TRUE(platform::isOnAndroid());
    // The Amazon mark overrides the Android device that is still installed, and takes the id away
    // with it.
    platform::isAmazon = true;
    EXPECT_FALSE(platform::isOnAndroid());
    EXPECT_EQ(platform::getID(), "");
}

TEST_F(Platform, AnIdLastsAndBelongsToOnePhoneOfOneProfile) {
    std::set<std::string> ids;
    for (int run = 0; run < 2; ++run) {
        for (const DeviceKind kind : {DeviceKind::Ios, DeviceKind::Android}) {
            for (const char* profile : {"ann", "bob"}) {
                switchOn(kind, profile);
                ids.insert(platform::getID());
            }
        }
    }
    // Two runs over two kinds and two profiles insert eight ids. Four remain because the second
    // run repeats those of the first.
    EXPECT_EQ(ids.size(), 4U);

    platform::salt = "anothersalt";
    EXPECT_FALSE(ids.contains(platform::getID()));
}

TEST_F(Platform, TheRatingPromptNeedsTwoLaunchesAndFiveEvents) {
    // Each call is one more launch for its profile. The keen profile has nine events but a single
    // launch; the slow one reaches its fifth event, 0 + 4 + 1, in its third launch. The count
    // covers the whole test's log, not just the latest call.
    const auto promptsAfter = [&](const char* profile, int events) {
        switchOn(DeviceKind::Ios, profile);
        mobileRater::getInstance().init("123456789", "org.example.game");
        for (int i = 0; i < events; ++i)
            mobileRater::getInstance().doEvent();
        wait();
        return logged("promptShown").size();
    };
    EXPECT_EQ(promptsAfter("keen", 9), 0U);
    EXPECT_EQ(promptsAfter("slow", 0), 0U);
    EXPECT_EQ(promptsAfter("slow", 4), 0U);
    EXPECT_EQ(promptsAfter("slow", 1), 1U);
    EXPECT_THAT(logged("prompt to rate"), ElementsAre(HasSubstr("123456789")));
}

TEST_F(Platform, AnEmptyIdIsNotRegisteredButTheLaunchStillCounts) {
    for (int launch = 0; launch < 2; ++launch) {
        switchOn(DeviceKind::Android, "unlisted");
        mobileRater::getInstance().init("123456789", "");
    }
    // Two launches with an empty id followed by enough events still bring up the prompt, so both
    // launches were counted.
    for (int event = 0; event < mobileRater::EVENTS_NEEDED; ++event)
        mobileRater::getInstance().doEvent();
    wait();
    EXPECT_THAT(logged("prompt to rate"), ElementsAre(HasSubstr("application \"\"")));
}

} // namespace
} // namespace mobile
