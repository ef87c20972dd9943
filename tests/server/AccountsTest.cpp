#include "ServerTest.hpp"
#include "shootout/GameItems.hpp"

#include <algorithm>

namespace server {
namespace {

using Accounts = ServerTest;

TEST_F(Accounts, LoginRenameAndListMayArriveInAnyOrder) {
    std::array order{0, 1, 2};
    int count = 0;
    do {
        Client player = client("new-" + std::to_string(++count));
        const Query queries[]{player.loginQuery(), player.query("updateName", {{"name", "Zoë & co=+ 1"}}),
                              player.query("challengeData")};
        for (const int next : order)
            EXPECT_EQ(player.send(queries[next])["status"], true);

        player.challenge("ann");
        EXPECT_EQ(ann.list("active")[0]["player1"]["name"], "Zoë & co=+ 1") << count;
        EXPECT_EQ(player.coins(), START_COINS);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Accounts, ANameHasThirtyCharactersHoweverManyBytesAndNoLongerNameLocksAPlayerOut) {
    std::string name;
    for (int i = 0; i < 30; ++i)
        name += "é";
    EXPECT_EQ(ann.call("updateName", {{"name", name}})["status"], true);

    Query login = bob.loginQuery("email");
    login["name"] = name + "xyz";
    EXPECT_EQ(bob.send(login)["status"], true);
    ann.challenge("bob");
    EXPECT_EQ(ann.list("active")[0]["player2"]["name"], name);

    const Json invited =
        ann.call("challenge", {{"friendID", "1234"}, {"friendName", "xyz" + name}, {"state", R"({"maxrounds":3})"}});
    EXPECT_EQ(invited["status"], true);
    EXPECT_EQ(invited["player2"]["name"], "xyz" + name.substr(0, name.size() - 3 * 2));
}

TEST_F(Accounts, UpdateTakesOnlyTheSettingsAndTheLookComesBackWithTheUserData) {
    EXPECT_FALSE(ann.login()["userdata"].contains("player"));
    const Json look{{"country", 11}, {"hair", 58}, {"eyes", 4}, {"skin", 3}, {"mouth", 2}};
    ann.call("updateplayerinfo", {{"player", look.dump()}});
    ann.call("update", {{"data", R"({"sound":0,"notification":"0","coins":9999,"xp":9999,"player":{"hair":1}})"}});
    restart();

    const Json expected{{"coins", START_COINS}, {"xp", 0},           {"sound", 0},
                        {"music", 100},         {"notification", 0}, {"player", look}};
    EXPECT_EQ(ann.login()["userdata"], expected);
}

TEST_F(Accounts, NoticesOfPurchasesAndVideosPayNothing) {
    EXPECT_EQ(ann.call("completePurchase", {{"name", "coins_500"}})["status"], true);
    EXPECT_EQ(ann.call("startPurchase", {{"name", "coins_500"}})["status"], true);
    EXPECT_EQ(ann.call("playAdColony", {{"coins", "50"}})["status"], true);
    EXPECT_EQ(ann.call("updateToken", {{"token", "abc123"}})["status"], true);
    EXPECT_EQ(ann.coins(), START_COINS);
}

TEST_F(Accounts, AGuestCarriesOverToANewIdThatWasAlreadyInvited) {
    ann.call("gainCoins", {{"coins", "40"}});
    const std::string running = ann.challenge("bob");
    ann.play(running, 3);
    const std::string invitation = bob.challenge("4711");
    ann.challenge("4711"); // turns out to be herself

    Client social = client("4711");
    social.call("gainCoins", {{"coins", "500"}});
    EXPECT_EQ(social.login("facebook", "ann")["userdata"]["coins"], START_COINS + 540);

    Json active = social.list("active");
    ASSERT_EQ(active.size(), 2U);
    EXPECT_EQ(active[0]["id"], invitation);
    EXPECT_EQ(active[1]["id"], running);
    EXPECT_EQ(bob.list("active")[1]["player1"], (Json{{"id", "4711"}, {"deviceid", "facebook"}, {"name", "4711"}}));
    EXPECT_EQ(ann.list("active"), Json::array());
}

TEST_F(Accounts, AnOldIdNeitherOverwritesAnAccountNorTakesOneThatIsNotAGuests) {
    ann.call("gainCoins", {{"coins", "40"}});
    Client mail = client("m@example.org");
    mail.login("email");
    mail.call("gainCoins", {{"coins", "7"}});

    EXPECT_EQ(mail.login("email", "ann")["userdata"]["coins"], START_COINS + 7);
    for (const char* oldId : {"m@example.org", "house-sam", "nobody"})
        EXPECT_EQ(client(std::string("as-") + oldId).login("facebook", oldId)["userdata"]["coins"], START_COINS);
    EXPECT_EQ(ann.coins(), START_COINS + 40);
    EXPECT_EQ(mail.coins(), START_COINS + 7);
}

TEST_F(Accounts, ARepeatedRequestTakesEffectOnceUntilTheNextLogin) {
    const Query login = ann.loginQuery();
    ann.send(login);
    const Query gain = ann.query("gainCoins", {{"coins", "10"}});
    const Query challenge =
        ann.query("challenge", {{"friendID", "bob"}, {"friendName", ""}, {"state", R"({"maxrounds":3})"}});
    const Json gained = ann.send(gain);
    const Json made = ann.send(challenge);
    ann.call("gainCoins", {{"coins", "10"}});

    restart();
    ann.send(login);
    EXPECT_EQ(ann.send(gain), gained);
    EXPECT_EQ(ann.send(challenge), made);
    EXPECT_EQ(ann.coins(), START_COINS + 20);
    EXPECT_EQ(ann.list("active").size(), 1U);

    ann.login();
    EXPECT_EQ(ann.send(gain)["userdata"]["coins"], START_COINS + 30);
}

TEST_F(Accounts, ALoginRemembersARequestThatOvertookItButNotOneOfTheLoginBefore) {
    ann.setCallCount(5000);
    const Query login = ann.loginQuery();
    const Query nextLogin = ann.loginQuery();
    const Query gain = ann.query("gainCoins", {{"coins", "10"}});
    ann.send(gain);
    ann.send(login);
    ann.send(gain);
    EXPECT_EQ(ann.coins(), START_COINS + 10);

    // The game starts again a second later, and its counter comes to the same number.
    ann.send(nextLogin);
    ann.send(gain);
    EXPECT_EQ(ann.coins(), START_COINS + 20);
}

TEST_F(Accounts, TheCatalogueGivesANewPlayerAGoodStart) {
    Json data = client("").call("gameData");
    const shootout::GameItems items(data);
    const auto& teams = items.getCountries();
    ASSERT_EQ(teams.size(), 12U);
    EXPECT_EQ(items.getItems().size(), 8U);
    EXPECT_EQ(std::ranges::count(data["items"], "coins", [](const Json& item) { return item["subtype"]; }), 5);
    EXPECT_GE(std::ranges::count(teams, 0, &shootout::GameItem::cost), 3);
    EXPECT_LE(std::ranges::max(teams, {}, &shootout::GameItem::cost).cost, ann.coins());

    Json& levels = data["levels"];
    ASSERT_EQ(levels.size(), 20U);
    EXPECT_EQ(levels[0]["xp"], 0);
    for (std::size_t i = 1; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i]["level"], i);
        EXPECT_GT(levels[i]["xp"], levels[i - 1]["xp"]);
    }
    ann.complete(playMatch(ann, 0, bob, 1, 1), 2);
    EXPECT_GE(ann.complete(playMatch(ann, 0, bob, 1, 1), 2)["userdata"]["xp"], levels[1]["xp"]) << "after two losses";
}

} // namespace
} // namespace server
