/*
 * Checks the fixed rules of a kick and of the shop against known numbers. The goal is a 500 by 200
 * picture with its origin in the middle, and each dive has a mask of the pixels it covers.
 * checkGoal combines mask, power and shot, gradeShot supplies the power, and GameItems adds up
 * stats and costs from loosely typed JSON.
 */
#include "shootout/DiveMask.hpp"
#include "shootout/GameItems.hpp"
#include "shootout/Power.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>

namespace shootout {
namespace {

constexpr Dive DIVES[]{Dive::Left, Dive::Center, Dive::Right};

TEST(DiveMasks, EachCoversAboutTwoFifthsOfTheGoal) {
    for (const Dive dive : DIVES) {
        const auto pixels = DiveMask::of(dive).pixels();
        ASSERT_EQ(pixels.size(), 500U * 200U);
        // Of 100,000 pixels, 35,000 to 45,000 must be covered, that is 35 to 45 percent.
        const auto covered = std::count(pixels.begin(), pixels.end(), DiveMask::COVERED_ARGB);
        EXPECT_GE(covered, 35'000) << diveName(dive);
        EXPECT_LE(covered, 45'000) << diveName(dive);
    }
}

TEST(DiveMasks, NoShotAlwaysScoresOrIsAlwaysSavedAndNeitherSideIsBetter) {
    for (int y = -100; y < 100; ++y) {
        for (int x = -250; x < 250; ++x) {
            const auto goals = std::ranges::count_if(DIVES, [=](Dive dive) { return checkGoal(dive, 100, {x, y}); });
            // One or two of the three dives must let the ball in, so no spot is a sure goal and
            // none is hopeless. ASSERT stops at the first bad spot instead of reporting thousands.
            ASSERT_TRUE(goals == 1 || goals == 2) << x << "," << y;
            // Columns run from -250 to 249, so the mirror of x is -1 - x: 249 pairs with -250.
            // Plain -x would turn -250 into 250, which is off the picture.
            ASSERT_EQ(checkGoal(Dive::Left, 100, {x, y}), checkGoal(Dive::Right, 100, {-1 - x, y}));
        }
    }
}

TEST(Goal, KnownKicks) {
    const struct {
        Dive dive;
        int power;
        Shot shot;
        // Power 0 misses even where the same shot scores with 20. A shot off the picture meets no
        // mask and scores; the INT_MAX row also catches an overflow when the shot is shifted to
        // picture coordinates.
        bool goal;
    } kicks[]{
        {Dive::Left, 100, {-200, -80}, false},       {Dive::Right, 20, {-200, -80}, true},
        {Dive::Right, 0, {-200, -80}, false},        {Dive::Center, 140, {0, 0}, false},
        {Dive::Center, 100, {150, 50}, true},        {Dive::Right, 100, {249, 99}, false},
        {Dive::Right, 100, {250, 0}, true},                                               // off the picture
        {Dive::Left, 100, {-60, 60}, false},         {Dive::Left, 100, {-60, -90}, true}, // over the trailing legs
        {Dive::Left, 100, {INT_MAX, INT_MIN}, true},
    };
    for (const auto& kick : kicks)
        EXPECT_EQ(checkGoal(kick.dive, kick.power, kick.shot), kick.goal) << kick.shot.x << "," << kick.shot.y;
}

TEST(Power, AStopIsGradedByItsDistanceFromTheLine) {
    const struct {
        double x;
        const char* text;
        // From 30 to 150 the powers fit 170 minus the distance, cut to a whole number: 79.5 gives
        // 90.5 and so 90, and -100 gives 70. Below 30 the power is a flat 100, less than the 140
        // at exactly 30.
        int power;
    } stops[]{{29.9, "Perfect Shot", 100}, {30, "Good Shot", 140},     {79.5, "Good Shot", 90},
              {80, "Average Shot", 90},    {-100, "Average Shot", 70}, {120, "Bad Shot", 50},
              {150, "Bad Shot", 20},       {150.1, "Missed Shot", 0},  {-200, "Missed Shot", 0}};
    for (const auto& stop : stops) {
        EXPECT_EQ(gradeShot(stop.x).text, stop.text) << stop.x;
        EXPECT_EQ(gradeShot(stop.x).power, stop.power) << stop.x;
        EXPECT_TRUE(isLegalPower(stop.power));
    }
}

TEST(Power, AccuracySlowsTheBallToHalfItsSpeedAtMost) {
    EXPECT_DOUBLE_EQ(halfSweepSeconds(0), 0.45);
    EXPECT_DOUBLE_EQ(halfSweepSeconds(25), 0.675);
    EXPECT_DOUBLE_EQ(halfSweepSeconds(80), 0.9);
    // 25 points add half of 0.45, and at that rate -50 would bring the time down to 0.
    EXPECT_GT(halfSweepSeconds(-50), 0);
}

TEST(GameItems, StatsAndCostsAddUpOverWhateverIsThere) {
    const GameItems items(R"({"items": [
        {"type": "system", "subtype": "item", "cost": 999},
        {"type": "game", "subtype": "item", "cost": "30", "data": "{\"stats\": {\"save\": 2}}"},
        {"type": "game", "subtype": "country", "cost": 80,
         "data": "{\"stats\": {\"power\": 5.9, \"accuracy\": \"10\", \"save\": 3}}"},
        {"type": "game", "subtype": "item", "cost": 7, "data": "not JSON"}]})"_json);
    // Positions count only the game's items, so the 999 system entry is skipped. -1 and 99 match
    // nothing, and 0 appears twice and counts twice.
    const std::vector bought{0, -1, 1, 0, 99};

    // Save is 3 from the country plus 2 twice, and 5.9 is cut to 5. The cost is 80 + 30 + 7 + 30 =
    // 147; the item with broken data still costs its 7.
    EXPECT_EQ(items.getStats(0, bought), (StatsInfo{.power = 5, .save = 7, .accuracy = 10}));
    EXPECT_EQ(items.getCost(0, bought), 147);
    EXPECT_EQ(items.getStats(1, {}), StatsInfo{});
}

} // namespace
} // namespace shootout
