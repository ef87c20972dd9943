// The baked art against what the footballer's dressing and the match's timing expect of it.
#include "shootout/DiveMask.hpp"
#include "spriter/SpriterCache.hpp"
#include "support/game/BakedFigures.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace penvarro {
namespace {

using shootout::GOAL_HEIGHT_UNITS;
using shootout::GOAL_WIDTH_UNITS;
using spriter::Animation;
using spriter::SpriterCache;

// Animations come out of a shared cache and are posed in place, so the helpers hand back copies or
// fresh captures. The stage is as large as the goal in units, which lets a captured pixel be
// compared directly with the dive mask's pixel at the same place.
class FigureArt : public testing::Test {
protected:
    // Returns the cached animation itself, so setting its time changes it for whoever looks it up
    // next. Entries of the right name that are not playable are passed over, and a name with no
    // playable entry throws, which fails the test with the entity and animation in the message.
    static Animation& find(const std::string& set, const std::string& entityName, const std::string& name) {
        for (auto& entity : SpriterCache::findAnimation(set)->entities) {
            for (auto& animation : entity.animations) {
                if (entity.name == entityName && animation.name == name && animation.isPlayable())
                    return animation;
            }
        }
        throw std::runtime_error(entityName + " cannot play " + name);
    }

    // Moving the time refreshes the transformed bones, which are then copied into a map under
    // their timelines' names. The result therefore stays valid when the same animation is posed
    // again, but the animation is left at timeMs.
    static std::map<std::string, rt::Point> jointsAt(Animation& animation, int timeMs) {
        animation.setCurrentTime(timeMs);
        std::map<std::string, rt::Point> joints;
        for (const auto& bone : animation.transformedBoneKeys)
            joints[animation.timelines.at(static_cast<std::size_t>(bone.timelineID)).name] = {bone.x, bone.y};
        return joints;
    }

    /// The stage with nothing on it but this figure.
    rt::Bitmap picture(const std::shared_ptr<spriter::Spriter>& figure, rt::Point origin, double scale) {
        figure->setPosition(origin);
        figure->setScale(scale);
        mStage.stage().setColor(EMPTY);
        // Figures from earlier captures have to go first, or their pixels would count as drawn by
        // this one.
        mStage.stage().removeChildren();
        mStage.stage().addChild(figure);
        return mStage.capture();
    }

    // The mask drops the alpha bits, which EMPTY does not have. Anything that differs from the
    // background counts as drawn, including a half-transparent edge blended with it.
    static bool isDrawn(const rt::Bitmap& bitmap, int x, int y) { return (bitmap.pixel(x, y) & rt::WHITE) != EMPTY; }

    // A part painted in exactly this magenta would pass for background.
    static constexpr rt::Color EMPTY = 0xFF00FF;
    support::TestStage mStage{GOAL_WIDTH_UNITS, GOAL_HEIGHT_UNITS};
    support::BakedFigures mFigures;
};

// Works in two passes: the first notes one moment at which each image is shown, the second dresses
// a figure in each look and plays it to those moments. An image missing under a look's renames
// shows up as a null image there.
TEST_F(FigureArt, NoPartOfAnyAnimationLacksItsImageInAnyLook) {
    ASSERT_EQ(mFigures.kits.size(), 12U);
    for (const auto& set : support::BakedFigures::SETS) {
        // One moment for each image that an animation can show.
        std::map<std::string, std::tuple<std::string, std::string, int>> moments;
        for (auto& entity : SpriterCache::findAnimation(set.name)->entities) {
            for (auto& animation : entity.animations) {
                for (const auto& key : animation.mainlineKeys) {
                    animation.setCurrentTime(key.time);
                    for (const auto& part : animation.objectKeys) {
                        // Keeps the first moment found for an image and ignores later ones, so an
                        // image used in fifty keys is still tried once a look.
                        moments.try_emplace(std::string(std::get<spriter::SpriteTimelineKey>(part).spriteName),
                                            entity.name, animation.name, key.time);
                    }
                }
            }
        }
        // Without this an empty set would pass, as the loops below would have nothing to check.
        ASSERT_FALSE(moments.empty()) << set.name;

        // No rename depends on two indices, so each value needs trying only once.
        for (int number = 0; number < SoccerAvatar::getHairCount(); ++number) {
            const auto player = mFigures.pose(set.name, "", "", 0, mFigures.look(number));
            for (const auto& [sprite, moment] : moments) {
                const auto& [entity, animation, timeMs] = moment;
                player->setEntity(entity);
                player->playAnim(animation, "", {}, true);
                // The extra half millisecond keeps rounding from leaving the figure just short of
                // the key: for a key at 450 ms it advances 0.4505 s.
                player->advanceTime((timeMs + 0.5) / 1000);
                EXPECT_NE(player->getImage(sprite), nullptr) << sprite << " in look " << number;
            }
        }
    }
}

// Checks the renames from both ends: what they lead to must be in an atlas, and art whose name
// ends in a skin tone must be reached by one of them.
TEST_F(FigureArt, EveryRenameNamesAnImageAndEverySkinColouredPartIsRenamed) {
    const auto front = SpriterCache::findAnimation("boy");
    const auto back = SpriterCache::findAnimation("boy_shoot");
    for (int number = 0; number < SoccerAvatar::getHairCount(); ++number) {
        const auto player = mFigures.pose("boy_shoot", "", "", 0, mFigures.look(number));
        // One mapping serves the front and the back view, so a target needs to be in only one of
        // the two atlases.
        for (const auto& [from, to] : player->mTextureMapping)
            EXPECT_TRUE(front->atlas->getTexture(to) || back->atlas->getTexture(to)) << to;
    }

    const auto renames = mFigures.pose("boy_shoot", "", "", 0)->mTextureMapping;
    for (const auto& set : {front, back}) {
        for (const auto& folder : set->folders) {
            for (const auto& file : folder.files) {
                const bool hasTone = std::ranges::any_of(std::array{"Tanned", "Asian", "Black", "Brown", "White"},
                                                         [&](const char* tone) { return file.name.ends_with(tone); });
                // A rename may cover a file by its own name or its whole folder at once, as the
                // one for "Hair" does.
                EXPECT_TRUE(!hasTone || renames.contains(file.name) || renames.contains(folder.name)) << file.name;
            }
        }
    }
}

TEST_F(FigureArt, HasWhatTheMatchPlaysAndOnlyWhatItWaitsForEnds) {
    struct Case {
        const char* set;
        const char* entity;
        std::vector<std::string> looping;
        std::vector<std::string> ending;
    };
    const std::vector<Case> cases{
        {"boy",
         "Boy",
         {"StandWithBall_1blink", "StandWithBall_2blink", "StandWithBall_12blink", "Stand", "ThumbsUp_Blink",
          "ThumbsUp2_Blink", "Stand_lose_000", "Stand_lose_001"},
         {}},
        {"boy",
         "Goalie",
         {"Stand_Sway", "Stand", "Stand_Blink", "Stand_Blink_000", "Left_Save_loop", "Left_lose_loop",
          "Right_Save_loop", "Right_lose_loop", "ThumbsUp", "ThumbsUp_Blink", "ThumbsUp2", "ThumbsUp2_Blink",
          "Stand_lose_001"},
         {"Dive_Left", "CatchJump", "Dive_Right"}},
        {"boy_shoot", "Shoot", {"B.Stand Waiting", "B.Running_Loop"}, {"B.Kick", "B.Kick_Fail"}},
        {"effects", "MiscAnims", {}, {"Goal!", "Missed!"}},
    };
    // Presence needs no check of its own, because find throws for a name that is missing or cannot
    // be played.
    for (const auto& [set, entity, looping, ending] : cases) {
        for (const auto& name : looping)
            EXPECT_EQ(find(set, entity, name).loopType, Animation::LOOPING) << name;
        for (const auto& name : ending)
            EXPECT_EQ(find(set, entity, name).loopType, Animation::NO_LOOPING) << name;
    }
}

TEST_F(FigureArt, AnAnimationEndsWhereItsFollowerBegins) {
    // The limit is on the straight distance a joint jumps: 5 across and 6 down is about 7.8 and
    // passes, 6 and 6 is about 8.5 and fails.
    constexpr double UNNOTICED_UNITS = 8;
    const std::vector<std::array<const char*, 4>> cases{
        {"boy", "Goalie", "Dive_Left", "Left_Save_loop"},    {"boy", "Goalie", "Dive_Left", "Left_lose_loop"},
        {"boy", "Goalie", "Dive_Right", "Right_Save_loop"},  {"boy", "Goalie", "Dive_Right", "Right_lose_loop"},
        {"boy", "Goalie", "CatchJump", "ThumbsUp2"},         {"boy", "Goalie", "CatchJump", "Stand_lose_001"},
        {"boy_shoot", "Shoot", "B.Kick", "B.Stand Waiting"}, {"boy_shoot", "Shoot", "B.Kick_Fail", "B.Stand Waiting"},
    };
    for (const auto& [set, entity, first, follower] : cases) {
        Animation& ending = find(set, entity, first);
        const auto start = jointsAt(find(set, entity, follower), 0);
        // Walks the joints of the ending animation. One that the follower lacks makes at() throw,
        // while one that only the follower has is not compared.
        for (const auto& [joint, end] : jointsAt(ending, ending.length)) {
            EXPECT_LT(std::hypot(end.x - start.at(joint).x, end.y - start.at(joint).y), UNNOTICED_UNITS)
                << joint << " from " << first << " to " << follower;
        }
    }
}

TEST_F(FigureArt, TheBootReachesTheBallAsItLeaves) {
    constexpr rt::Point ORIGIN{200, 150};
    // The toe's spot lies 72 units right of the figure's origin and 26 above it, at (272, 124) on
    // the stage.
    constexpr int TOE_X = 200 + 72;
    constexpr int TOE_Y = 150 - 26;
    for (const char* kick : {"B.Kick", "B.Kick_Fail"}) {
        for (const int timeMs : {0, 200, 420, 450}) {
            const auto frame = picture(mFigures.pose("boy_shoot", "Shoot", kick, timeMs), ORIGIN, 1);
            // The comparison works both ways: the spot must be empty at 0, 200 and 420 ms and
            // covered at 450, so a boot that arrives early fails too.
            EXPECT_EQ(isDrawn(frame, TOE_X, TOE_Y), timeMs == 450) << kick << " at " << timeMs;
        }
    }
}

TEST_F(FigureArt, TheKeeperIsAtFullStretchAsTheBallArrives) {
    // The ball leaves the boot 450 ms into the kick and reaches the goal 400 ms later; the jump starts 100 ms late.
    constexpr int ARRIVAL_MS = 850;
    // The jump's own clock starts later, so its farthest reach is expected at 850 - 100 = 750 ms.
    constexpr int JUMP_DELAY_MS = 100;
    constexpr int TOLERANCE_MS = 30;
    struct Case {
        const char* dive;
        const char* wrist;
        rt::Point outward;
        int stretchMs;
    };
    for (const auto& [dive, wrist, outward, stretchMs] :
         {Case{"Dive_Left", "wristL", {-1, 0}, ARRIVAL_MS}, Case{"Dive_Right", "wristR", {1, 0}, ARRIVAL_MS},
          Case{"CatchJump", "wristL", {0, -1}, ARRIVAL_MS - JUMP_DELAY_MS}}) {
        Animation& animation = find("boy", "Goalie", dive);
        int farthestMs = 0;
        double farthest = -1e9;
        for (int timeMs = 0; timeMs <= animation.length; timeMs += 10) {
            const rt::Point hand = jointsAt(animation, timeMs).at(wrist);
            // Projects the wrist onto the outward direction, so one comparison serves all three
            // dives. Y grows downwards, hence {0, -1} for the jump. The strict comparison keeps
            // the earliest of equal reaches.
            if (const double reach = hand.x * outward.x + hand.y * outward.y; reach > farthest) {
                farthest = reach;
                farthestMs = timeMs;
            }
        }
        EXPECT_NEAR(farthestMs, stretchMs, TOLERANCE_MS) << dive;
    }
}

TEST_F(FigureArt, ADiveSweepsMostOfWhatItSaves) {
    using shootout::Dive;
    constexpr int STEP_MS = 40;
    for (const auto& [dive, name] : {std::pair{Dive::Left, "Dive_Left"}, std::pair{Dive::Center, "CatchJump"},
                                     std::pair{Dive::Right, "Dive_Right"}}) {
        const auto pixels = shootout::DiveMask::of(dive).pixels();
        std::vector<std::pair<int, int>> untouched;
        // The mask is stored row by row, so the remainder by the width gives x and the quotient
        // gives y.
        for (int index = 0; index < std::ssize(pixels); ++index) {
            if (pixels[static_cast<std::size_t>(index)] != shootout::DiveMask::OPEN_ARGB)
                untouched.emplace_back(index % GOAL_WIDTH_UNITS, index / GOAL_WIDTH_UNITS);
        }
        // Were nothing saved, the share below would be 0 / 0, which is not greater than anything,
        // and the test would fail.
        const auto saved = static_cast<double>(untouched.size());
        for (int timeMs = 0; timeMs < find("boy", "Goalie", name).length; timeMs += STEP_MS) {
            const auto frame =
                picture(mFigures.pose("boy", "Goalie", name, timeMs), {GOAL_WIDTH_UNITS / 2.0, GOAL_HEIGHT_UNITS}, 0.5);
            // A point once covered stays removed, so the frames add up to the whole sweep.
            // Sampling every 40 ms can only undercount it.
            std::erase_if(untouched, [&](auto point) { return isDrawn(frame, point.first, point.second); });
        }
        // With 1000 saved pixels, 249 left untouched pass and 250 fail.
        EXPECT_GT(1 - static_cast<double>(untouched.size()) / saved, 0.75) << name;
    }
}

} // namespace
} // namespace penvarro
