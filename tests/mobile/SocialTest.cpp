/*
 * Exercises the social adapter on a simulated iOS phone: logging in and out, posts, invitations
 * and profile requests. The script decides each ending, waiting delivers the replies, and the
 * results are read from callbacks or from the log. The adapter is a single shared instance, so
 * SetUp initialises it anew after installing the device.
 */
#include "PhoneTest.hpp"
#include "mobile/mobileFacebook.hpp"

#include <nlohmann/json.hpp>

namespace mobile {
namespace {

struct Social : PhoneTest {
    void SetUp() override {
        switchOn(DeviceKind::Ios);
        social.initFacebook("Game", "penvarro", "123", "https://canvas.example/");
    }

    void logIn() {
        social.openSessionWithReadPermissions("email", {});
        wait();
    }

    mobileFacebook& social = mobileFacebook::getInstance();
};

TEST_F(Social, EachEndingOfALoginReachesTheCallback) {
    std::vector<std::pair<bool, bool>> answers;
    for (const Outcome outcome : {Outcome::Fails, Outcome::Cancelled, Outcome::Succeeds}) {
        // Checked at the start of each round, this also shows that the failed and the cancelled
        // login before it left no session behind.
        EXPECT_FALSE(social.isFacebookLoggedIn());
        script().socialLogin = outcome;
        social.openSessionWithReadPermissions("email", [&](bool ok, bool cancel) { answers.emplace_back(ok, cancel); });
        wait();
    }
    // The first flag means success and the second that the player cancelled, so a plain failure is
    // the pair with neither set.
    EXPECT_THAT(answers, ElementsAre(std::pair(false, false), std::pair(false, true), std::pair(true, false)));
    EXPECT_TRUE(social.isFacebookLoggedIn());

    social.logoutFacebook();
    EXPECT_FALSE(social.isFacebookLoggedIn());
    EXPECT_EQ(social.accessToken(), "");
}

TEST_F(Social, APostNeedsASessionAndATurnNoticeNeverLeaves) {
    // No session is open yet, so this post is dropped, not kept for later: the log below holds
    // level 4 but not level 3.
    social.facebookOpenGraph("me/penvarro:gain", "level", "level&level=3");
    logIn();
    social.facebookOpenGraph("me/penvarro:gain", "level", "level&level=4");
    social.updateChallangeData("77", "Your turn");
    // The object becomes a link made of the canvas address, the opengraph parameter and the text
    // given, so the level's number travels as a further parameter.
    EXPECT_THAT(
        logged("[phone] graph"),
        ElementsAre(
            R"([phone] graph POST me/penvarro:gain {"level":"https://canvas.example/?opengraph=level&level=4"})"));
    EXPECT_THAT(logged("Your turn"), IsEmpty());
}

TEST_F(Social, AnInvitationNamesFortyFriendsAtMostOrElseFilters) {
    std::vector<std::string> ids;
    for (int id = 1; id <= 45; ++id)
        ids.push_back(std::to_string(id));
    rt::Json result;
    social.addFacebookFriends(ids, "Come", [&](const rt::Json& data) { result = data; });
    social.addFacebookFriends();
    wait();

    // Of the 45 ids the first 40 are kept, in order. The call without ids asks the dialog to
    // filter for people who do not have the game instead.
    ids.resize(40);
    EXPECT_EQ(result["to"], rt::Json(ids));
    EXPECT_THAT(logged("request dialog"),
                ElementsAre(Not(HasSubstr("filters")),
                            HasSubstr(R"({"app_id":"123","filters":["app_non_users"],"message":"","title":"Game"})")));
}

TEST_F(Social, TheLesserRequestsUnwrapAndReportTheirReplies) {
    logIn();
    rt::Json profile;
    rt::Json friends;
    social.requestMyProfile([&](const rt::Json& data) { profile = data; });
    social.requestFacebookFriends([&](const rt::Json& data) { friends = data; });
    for (const Outcome outcome : {Outcome::Cancelled, Outcome::Fails, Outcome::Succeeds}) {
        // The outcome is set before each call but the wait comes after the loop, so each
        // invitation has to take its outcome when it is made. Read later, all three would succeed.
        script().invitation = outcome;
        social.inviteFriends("Come");
    }
    wait();

    EXPECT_TRUE(profile.contains("id"));
    // The friends' reply keeps its data list, while the profile arrives as a bare object equal to
    // that list's first entry.
    EXPECT_EQ(friends["data"][0], profile);
    EXPECT_THAT(logged("The Request Dialog"), ElementsAre(HasSubstr("was canceled."), HasSubstr("has failed:the")));
    EXPECT_THAT(logged("These ids were invited:9"), ElementsAre(HasSubstr(",")));
}

TEST_F(Social, WithoutSupportNothingStarts) {
    // Logging in first matters: it shows that losing support also hides a session that was open,
    // along with its token. The log is cleared so that this login does not count against the
    // silence expected below.
    logIn();
    log.lines.clear();
    script().socialSupported = false;
    social.requestWithGraphPath("/me", {}, "GET", [](const rt::Json&) { FAIL(); });
    social.addFacebookFriends();
    logIn();
    EXPECT_FALSE(social.isSessionOpen());
    EXPECT_EQ(social.accessToken(), "");
    EXPECT_THAT(log.lines, IsEmpty());
}

} // namespace
} // namespace mobile
