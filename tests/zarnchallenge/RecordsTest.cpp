/*
 * Feeds JSON text to Reply and checks what comes out of its typed views: success and error flags
 * first, then single records, then lists. Input of the wrong shape has to read as missing, empty
 * or zero without an exception. The last two tests keep records, change them and read them again,
 * which shows that copies refer to the same data.
 */
#include "zarnchallenge/Data/Reply.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zarn {
namespace {

TEST(Reply, SucceedsOnlyWithATrueStatus) {
    for (const char* good : {R"({"status":true})", R"({"status":1})", R"({"status":1.0,"error":"x"})"})
        EXPECT_TRUE(Reply(good).ok()) << good;
    for (const char* bad : {"", "<html>", "true", "[true]", "{}", R"({"status":false})", R"({"status":0})",
                            R"({"status":"false"})", R"({"status":[true]})", R"({"status":true)"})
        EXPECT_FALSE(Reply(bad).ok()) << bad;
    // Balanced brackets after a true status: the depth of 200000 arrays alone has to make the
    // reply fail, without bringing the process down.
    EXPECT_FALSE(Reply(R"({"status":true,"x":)" + std::string(200000, '[') + std::string(200000, ']') + "}").ok());
}

TEST(Reply, AnErrorIsAnythingThatIsNotEmpty) {
    // Values are pasted in as raw JSON, so an empty object counts as an error while an empty
    // string does not.
    for (const std::string value : {"true", "3", R"("database down")", "{}"})
        EXPECT_TRUE(Reply(R"({"error":)" + value + "}").hasError()) << value;
    for (const std::string value : {"null", "false", "0", R"("")"})
        EXPECT_FALSE(Reply(R"({"error":)" + value + "}").hasError()) << value;
}

TEST(Reply, MembersOfTheWrongKindReadAsMissing) {
    // The number 1 is dropped from randomfriends, and its neighbour stays with its numeric id read
    // as text.
    const Reply reply(R"({"userdata":[],"record":"x","games":[7],"friend":"bob","randomfriends":[1,{"id":5}],
                          "friends":{},"items":[null,3],"levels":"many","coinGain":1e99,
                          "challenges":{"active":[null,{"id":12,"state":"?","player1":[]}],"completed":3}})");
    EXPECT_FALSE(reply.userData());
    EXPECT_FALSE(reply.record());
    EXPECT_FALSE(reply.quickGame());
    EXPECT_FALSE(reply.randomOpponent());
    ASSERT_EQ(reply.randomFriends().size(), 1);
    EXPECT_EQ(reply.randomFriends()[0].id, "5");
    EXPECT_TRUE(reply.friends().empty());
    EXPECT_TRUE(reply.gameData().coinPacks().empty());
    EXPECT_FALSE(reply.gameData().dailyFiles());
    // 1e99 does not fit an int and is held at the upper limit.
    EXPECT_EQ(reply.coinGain(), INT_MAX);

    const ChallengeList list = reply.challenges();
    // The null is dropped, but an object survives with an odd state, no round and an array for a
    // player.
    ASSERT_EQ(list.active.size(), 1);
    EXPECT_EQ(list.active[0].id(), "12");
    EXPECT_EQ(list.active[0].round(), 0);
    EXPECT_EQ(list.active[0].player1().id, "");
    EXPECT_TRUE(list.completed.empty());
}

TEST(Records, CopiesShareChangesAndKeepWhatNoViewKnows) {
    const UserData held = Reply(R"({"userdata":{"coins":"120.9","sound":100,"badge":"gold"}})").userData();
    UserData copy = held;
    copy.setSound(0);

    EXPECT_EQ(held.coins(), 120);
    // Reading "120.9" as 120 leaves the stored text as it was, and the unknown badge is kept.
    EXPECT_EQ(rt::json::dump(held.json()), R"({"badge":"gold","coins":"120.9","sound":0})");
}

TEST(Records, GameDataSortsLevelsAndRemembersWhatTheStoreSays) {
    const GameData data = Reply(R"({
        "levels":[{"level":"10","xp":900,"data":"{\"coins\":\"50\"}"},{"level":9,"xp":"700","data":"broken"}],
        "items":[{"type":"game","subtype":"coins"},
                 {"type":"system","subtype":"coins","data":"{\"coins\":500,\"image\":\"bag\"}"},
                 {"type":"system","subtype":"coins","mAvailable":true}]})")
                              .gameData();

    // Levels sort as numbers: as text, "10" would come before "9". The coins come from JSON held
    // inside a string, and data that does not parse gives no value.
    EXPECT_THAT(data.levels(), testing::ElementsAre(testing::FieldsAre(9, 700, std::nullopt),
                                                    testing::FieldsAre(10, 900, testing::Optional(50))));

    std::vector<Item> packs = data.coinPacks();
    // The item of type "game" is left out, though its subtype matches.
    ASSERT_EQ(packs.size(), 2);
    EXPECT_EQ(packs[0].coins(), 500);
    EXPECT_EQ(packs[0].bonus(), 0);
    EXPECT_FALSE(packs[0].isActive());
    EXPECT_TRUE(packs[1].isActive());
    packs[0].setAvailable(true);
    // A fresh call to coinPacks() sees the change made through the earlier vector.
    EXPECT_TRUE(data.coinPacks()[0].isActive());
}

} // namespace
} // namespace zarn
