/*
 * Plays the animations of a small puppet through a Spriter and checks what is drawn, when an end
 * or a frame is reported, and how renames, colours, filters and the shared cache act. The fixture
 * makes one player from the puppet's JSON; the tests outside it make their own, with refused data,
 * without an atlas or with filters. After playAnim the tests call advanceTime, if only by 0
 * seconds, before they look at images, bounds or the playing animation.
 */
#include "spriter/Spriter.hpp"

#include "Puppet.hpp"
#include "support/runtime/LogCapture.hpp"

#include <gtest/gtest.h>

namespace spriter {
namespace {

class SpriterTest : public testing::Test {
protected:
    [[nodiscard]] double ballX() const { return player->getImage("ball")->x(); }

    // Advancing by 0 makes the images anew after clearImages without moving the animation on. A
    // width of 0 stands for no image of that name.
    double faceWidth() {
        player->advanceTime(0);
        const rt::Image* face = player->getImage("Head/face");
        return face ? face->texture()->width() : 0;
    }

    std::shared_ptr<Spriter> player = std::make_shared<Spriter>("one", "puppet", puppet::jsonForm(), puppet::atlas());
};

TEST_F(SpriterTest, DrawsThePoseAboutItsPivotsAndCollectsPointsAndBoxes) {
    player->playAnim("wave");
    player->advanceTime(0);

    // The face stands on (100, 30), doubled and turned a quarter to the left.
    const rt::Rect drawn = player->localBounds();
    // The face, 20 wide, is 40 high once doubled and turned, and y from 10 to 50 has the pivot's
    // 30 in its middle. The box ends at x = 80 + 20 = 100, so the pivot lies on the edge that was
    // the bottom before the turn.
    EXPECT_NEAR(drawn.x, 80, 1e-3);
    EXPECT_NEAR(drawn.y, 10, 1e-3);
    EXPECT_NEAR(drawn.width, 20, 1e-3);
    EXPECT_NEAR(drawn.height, 40, 1e-3);
    EXPECT_EQ(player->activePoints.size(), 1);
    EXPECT_EQ(player->activeBoxes.size(), 1);

    // Later in the animation another pivot holds and the point is gone, so both must follow the
    // current time and not linger from the last pose.
    player->advanceTime(0.8);
    EXPECT_EQ(player->getImage("Head/face")->pivot(), (rt::Point{5, 0}));
    EXPECT_TRUE(player->activePoints.empty());
}

TEST_F(SpriterTest, ARunningAnimationGoesOnUnlessForced) {
    player->playbackSpeed = 2;
    player->playAnim("throw");
    player->advanceTime(0.0625);
    player->playAnim("throw");
    player->playAnim("no such thing");
    player->advanceTime(0.0625);
    // Two steps of 0.0625 s at double speed make 0.25 s of animation, which puts the ball at 250.
    // Had the second playAnim begun the throw anew, it would stand at 125.
    EXPECT_EQ(ballX(), 250);

    player->playAnim("throw", {}, {}, true);
    player->advanceTime(0.0625);
    EXPECT_EQ(ballX(), 125);
}

TEST_F(SpriterTest, TheEndChainsOrCallsBackOrHides) {
    int ends = 0;
    int frames = 0;
    const auto countEnd = [&](Spriter&) { ++ends; };
    player->setFrameCallback([&](Spriter&) { ++frames; });

    player->playAnim("throw", "wave", countEnd);
    player->advanceTime(0.5);
    player->advanceTime(5);
    EXPECT_EQ(player->playing(), "wave");
    EXPECT_EQ(ends, 0);

    player->playAnim("throw", {}, countEnd);
    player->advanceTime(0.5);
    player->advanceTime(0.1);
    // With no next animation, the end is reported on both advances, not just on the first.
    EXPECT_EQ(ends, 2);

    player->playAnim("throw");
    player->advanceTime(0.25);
    EXPECT_EQ(ballX(), 250);
    player->advanceTime(0.25);
    EXPECT_FALSE(player->visible());
    player->advanceTime(0.25);
    // Seven advances lead up to here, the last of them with the player hidden, and six frames are
    // counted.
    EXPECT_EQ(frames, 6);

    player->playAnim("throw");
    player->advanceTime(0.125);
    // The earlier throw had ended, so this one starts from 0 without being forced.
    EXPECT_EQ(ballX(), 125);
}

TEST_F(SpriterTest, ACallbackMayDropThePlayer) {
    const std::weak_ptr<Spriter> watched = player;
    // The fixture's pointer is the owning one, so this reset would destroy the player in the
    // middle of advanceTime, unless that call keeps it alive until it returns.
    player->playAnim("throw", {}, [&](Spriter&) { player.reset(); });
    player->advanceTime(1);
    EXPECT_TRUE(watched.expired());
}

TEST_F(SpriterTest, RenamesShowOnceTheImagesAreCleared) {
    player->playAnim("wave");
    EXPECT_EQ(faceWidth(), 20);

    player->mTextureMapping["Head/face"] = "Head/mask";
    EXPECT_EQ(faceWidth(), 20);
    player->clearImages();
    EXPECT_EQ(faceWidth(), 21);

    // The entry for Head/face is still there, yet the one for the whole folder wins: the width is
    // 22, not the mask's 21.
    player->mTextureMapping["Head"] = "Hats/Hard/helmet";
    player->clearImages();
    EXPECT_EQ(faceWidth(), 22);

    player->mTextureMapping["Head"] = "Hats/missing";
    player->clearImages();
    EXPECT_EQ(faceWidth(), 0);
}

TEST_F(SpriterTest, ColoursReachImagesMadeBeforeAndAfter) {
    player->playAnim("wave");
    player->advanceTime(0);
    player->setColor(0xFF0000);
    EXPECT_EQ(player->getImage("Head/face")->color(), 0xFF0000);

    // An image's own colour outlives clearImages and beats the general one, which still reaches
    // the ball, made only afterwards.
    player->setImageColor("Head/face", 0x00FF00);
    player->clearImages();
    player->advanceTime(0);
    player->playAnim("throw");
    player->advanceTime(0);
    EXPECT_EQ(player->getImage("Head/face")->color(), 0x00FF00);
    EXPECT_EQ(player->getImage("ball")->color(), 0xFF0000);
}

TEST_F(SpriterTest, PositionsLeftOverFromAnotherSetOrEntityAreNotUsed) {
    rt::Json small = puppet::json();
    small["entity"].erase(1);
    // Making this Spriter is what puts the set where setAnimation finds it by the name "small"
    // further down. The object itself is not used again.
    const Spriter other("two", "small", puppet::jsonForm(small), puppet::atlas());

    player->playAnim("throw");
    player->setEntity("Prop");
    player->advanceTime(0.1);
    EXPECT_EQ(player->playing(), "");

    player->playAnim("rest");
    player->setAnimation("small");
    player->playAnim("wave");
    player->advanceTime(0.1);
    EXPECT_FALSE(player->hasAnim("wave"));
    EXPECT_EQ(player->playing(), "");

    // Capturing starts only here, so that the one warning counted belongs to the unknown set.
    const support::LogCapture log;
    player->setAnimation("never loaded");
    EXPECT_EQ(player->getAnimationName(), "small");
    EXPECT_EQ(log.warnings.size(), 1);
}

TEST(SpriterRefusals, AnAnimationRefusedAtReadingIsNotDrawnAndEndsAtOnce) {
    rt::Json data = puppet::json();
    data[rt::Json::json_pointer("/entity/0/animation/1/mainline")] = nullptr;
    // Must stand before the player, as the warning comes while its constructor reads the data.
    const support::LogCapture log;
    Spriter player("one", "refused", puppet::jsonForm(data), puppet::atlas());
    ASSERT_EQ(log.warnings.size(), 1);

    // Whoever waits for its end is not kept waiting.
    int ends = 0;
    player.playAnim("throw", {}, [&](Spriter&) { ++ends; });
    player.advanceTime(0.1);
    player.advanceTime(0.1);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(player.getImage("ball"), nullptr);

    player.playAnim("throw", "wave");
    player.advanceTime(0.1);
    EXPECT_EQ(player.playing(), "wave");

    player.playAnim("throw");
    player.advanceTime(0.1);
    EXPECT_FALSE(player.visible());
}

TEST(SpriterWithoutAtlas, IsNeverDrawnAndNeverReportsAnEndOrAFrame) {
    Spriter player("one", "bare", puppet::jsonForm(), nullptr);
    int calls = 0;
    const auto count = [&](Spriter&) { ++calls; };
    player.setFrameCallback(count);
    player.playAnim("throw", {}, count);
    // Ten steps of 0.25 s make 2.5 s, well past the 0.5 s within which the throw ends when there
    // is an atlas.
    for (int frame = 0; frame < 10; ++frame)
        player.advanceTime(0.25);
    player.playAnim("throw", "wave", {}, true);
    player.advanceTime(5);

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(player.playing(), "throw");
    EXPECT_TRUE(player.visible());
    EXPECT_EQ(player.getImage("ball"), nullptr);
    EXPECT_EQ(player.localBounds().width, 0);
}

TEST(SpriterFilters, WhatWasSkippedIsReadLaterAndSharedThroughTheCache) {
    using Names = std::vector<std::string>;
    Spriter first("one", "lazy", puppet::xmlForm(), puppet::atlas(), Names{"Puppet"}, Names{"wave"});
    // No data is passed: this player takes the set that the first one left in the cache under the
    // same name, so the first has to be made before it.
    Spriter second("two", "lazy");
    EXPECT_TRUE(second.hasAnim("wave"));
    EXPECT_FALSE(second.hasAnim("throw"));

    first.loadAnim("Puppet", "throw");
    EXPECT_TRUE(second.hasAnim("throw"));

    second.setEntity("Prop");
    EXPECT_FALSE(second.hasAnim("rest"));
    first.loadEntity("Prop");
    EXPECT_TRUE(second.hasAnim("rest"));
}

} // namespace
} // namespace spriter
