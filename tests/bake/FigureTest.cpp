#include "bake/Workshop.hpp"
#include "bake/figure/PoseReader.hpp"

#include <cmath>
#include <numbers>

namespace bake::figure {
namespace {

class Poses : public Workshop {
protected:
    enum Bone : std::size_t { HIPS, THIGH_L, SHIN_L, FOOT_L, STEP_L, THIGH_R };

    /// The last animation of the text on a pair of legs, at that time.
    std::vector<Placement> play(const std::string& poses, int timeMs = 0) const {
        source("figure/palettes.txt", "");
        source("legs.rig", "bone hips - 0 -100\n"
                           "each L R\n"
                           "  bone thigh* hips 10 0\n  bone shin* thigh* 0 50\n  bone foot* shin* 0 50\n"
                           "  bone step* - 10 0\n  reach thigh* shin* foot* step*\n"
                           "end\n");
        source("legs.poses", poses);
        const Wardrobe wardrobe(mAssets);
        const Rig rig(mAssets / "legs.rig", wardrobe);
        PoseReader reader(rig, wardrobe);
        reader.read(mAssets / "legs.poses");
        return rig.place(reader.animations().back().sample(rig, timeMs));
    }
};

TEST_F(Poses, ACrouchBendsTheKneesOutwardAndLeavesTheFeetFlatOnTheirMarks) {
    const auto legs = play("once Crouch 100 hips@0,40 step.hold=1");
    // Each length of 50 now spans 30 downward.
    const double splay = std::acos(30.0 / 50) * 180 / std::numbers::pi;
    EXPECT_NEAR(legs[THIGH_L].turn, splay, 1e-6);
    EXPECT_NEAR(legs[THIGH_R].turn, -splay, 1e-6);
    EXPECT_NEAR(legs[SHIN_L].turn, -2 * splay, 1e-6);
    EXPECT_NEAR(legs[FOOT_L].turn, splay, 1e-6);
}

TEST_F(Poses, AChannelFlowsThroughItsKeysWithoutOvershootingAndALoopComesBack) {
    const std::string poses = "loop Sway 1000\n100 hips=10\n200 hips=20\n500 hips=20";
    EXPECT_NEAR(play(poses, 110)[HIPS].turn, 11, 0.2);
    EXPECT_EQ(play(poses, 250)[HIPS].turn, 20);
    EXPECT_EQ(play(poses, 1000)[HIPS].turn, 0);
}

TEST_F(Poses, AMistakeIsReportedWithItsLine) {
    for (const char* mistake : {"0 tail=3", "0 hips.colour=3", "0 hips@1,up", "0 hips=Hat", "0 unknown", "0 Walk",
                                "101 hips=1", "each L R", "loop Run"}) {
        EXPECT_THAT([&] { play(std::string("loop Walk 100\n") + mistake); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("legs.poses:2: ")))
            << mistake;
    }
}

} // namespace
} // namespace bake::figure
