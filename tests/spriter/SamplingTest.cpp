/*
 * Samples small animations at chosen times and compares the resulting poses with worked values.
 * The first tests take the arithmetic alone: rotations, spins and curves. The others load the
 * puppet fixture from JSON or XML, set a time through poseAt and compare bones and objects as
 * plain rows of numbers. The last two damage one animation at a time and expect a single warning,
 * an empty pose and an unharmed neighbour.
 */
#include "Puppet.hpp"
#include "support/runtime/LogCapture.hpp"

#include <gmock/gmock.h>

namespace spriter {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// Expected rows throughout the tests follow this order.
std::vector<double> valuesOf(const TimelineKey& key) {
    return {key.x, key.y, key.angle, key.scaleX, key.scaleY, key.a};
}

// DoubleNear without a target compares pairs, which is what Pointwise feeds it: each value with
// its counterpart, to within 1e-9.
auto areNear(const std::vector<double>& values) {
    return Pointwise(DoubleNear(1e-9), values);
}

// Moves the animation to the time, then copies its keys, so an earlier pose stays valid after the
// next call. Bones come first, which makes row 0 the first bone.
std::vector<std::vector<double>> poseAt(Animation& animation, double time) {
    animation.setCurrentTime(time);
    std::vector<std::vector<double>> pose;
    for (const BoneTimelineKey& bone : animation.transformedBoneKeys)
        pose.push_back(valuesOf(bone));
    for (const AnyKey& object : animation.objectKeys)
        pose.push_back(valuesOf(baseOf(object)));
    return pose;
}

TEST(Blending, AnglesBecomeScreenRotations) {
    // The results fit 360 minus the angle, moved by whole turns only until it lies within 0 to
    // 360, both ends included. So 0 gives 360, while 360 gives 0, and -360 gives 720 and then 360.
    for (const auto& [angle, rotation] :
         {std::pair(0, 360), {90, 270}, {360, 0}, {450, 270}, {720, 0}, {-90, 90}, {-360, 360}, {360'000'090, 270}})
        EXPECT_EQ(fixRotation(angle), rotation) << angle;
}

TEST(Blending, AnglesFollowTheSpin) {
    // Spin 1 with a smaller end angle adds a turn: 10 becomes 370, and halfway from 350 is 360.
    EXPECT_EQ(TimelineKey::angleLinear(350, 10, 1, 0.5), 360);
    EXPECT_EQ(TimelineKey::angleLinear(10, 350, -1, 0.5), 0);
    // A rise of 90 is blended directly in spite of the negative spin; with a rise of 180, in the
    // next case, the end becomes 190 - 360 = -170 and the middle -80.
    EXPECT_EQ(TimelineKey::angleLinear(10, 100, -1, 0.5), 55);
    EXPECT_EQ(TimelineKey::angleLinear(10, 190, -1, 0.5), -80);
    // Spin 0 means no turning, so the start angle stays.
    EXPECT_EQ(TimelineKey::angleLinear(10, 100, 0, 0.5), 10);
}

TEST(Blending, CurvesShapeTheFraction) {
    TimelineKey key;
    key.time = 100;
    key.c1 = 0.25;
    key.c2 = 0.75;
    for (const auto& [curve, fraction] : {std::pair(CurveType::INSTANT, 0.0),
                                          {CurveType::LINEAR, 0.5},
                                          {CurveType::QUADRATIC, 0.375},
                                          {CurveType::CUBIC, 0.5}}) {
        key.curveType = curve;
        // Time 200 lies halfway from 100 to 300. Quadratic gives 2 * 0.5 * 0.5 * 0.25 + 0.25 =
        // 0.375, and cubic gives 0.09375 + 0.28125 + 0.125 = 0.5.
        EXPECT_EQ(key.getTWithNextKey(300, 200), fraction);
        // The next key has the same time as this one, so the span is 0 and must not be divided by.
        EXPECT_EQ(key.getTWithNextKey(100, 200), 0);
    }
    // The loop leaves the curve at CUBIC. The plain fraction is now 100 / 400 = 0.25, which the
    // curve turns into 0.10546875 * 2 + 0.015625.
    EXPECT_EQ(key.getTWithNextKey(500, 200), 0.2265625);
}

TEST(Reading, BothFormsGiveTheSameModelAndPoses) {
    SpriterAnimation fromJson("json", puppet::jsonForm(), nullptr);
    SpriterAnimation fromXml("xml", puppet::xmlForm(), nullptr);

    for (const SpriterAnimation* set : {&fromJson, &fromXml}) {
        const Entity& entity = set->entities.at(0);
        EXPECT_EQ(entity.objectInfos.at(0).type, ObjectInfo::BONE);
        EXPECT_EQ(entity.characterMaps.at(0).maps.at(0).tarFile, -1);
        EXPECT_EQ(entity.animations.at(0).loopType, Animation::LOOPING);
        EXPECT_EQ(entity.animations.at(1).loopType, Animation::NO_LOOPING);

        // std::get throws if the key is not a sprite key, so this also checks the kind that was
        // read.
        const auto& face = std::get<SpriteTimelineKey>(entity.animations[0].timelines.at(2).keys.at(1));
        EXPECT_EQ(face.spriteName, "Head/face");
        EXPECT_EQ(face.spriteName2, "face");
        EXPECT_EQ(face.curveType, CurveType::LINEAR);
        EXPECT_EQ(face.y, -25);
        EXPECT_FALSE(face.useDefaultPivot);
        EXPECT_EQ(face.pivot_y, 1);
        EXPECT_EQ(std::get<SpriteTimelineKey>(entity.animations[1].timelines.at(0).keys.at(0)).spriteName2, "");
    }
    // The times run past two lengths of the first animation, so wrapping is compared too. The
    // equality is exact: both forms must give identical doubles.
    for (const int index : {0, 1})
        for (int time = 0; time < 2100; time += 35)
            EXPECT_EQ(poseAt(fromJson.entities[0].animations[index], time),
                      poseAt(fromXml.entities[0].animations[index], time));
}

TEST(Sampling, ChildrenAreComposedWithTheirBones) {
    SpriterAnimation set("puppet", puppet::jsonForm(), nullptr);
    // Time 0 falls on the first key, so nothing is blended and the rows show the composing alone.
    EXPECT_THAT(poseAt(set.entities[0].animations[0], 0),
                ElementsAre(areNear({100, 50, 90, 2, 2, 1}), areNear({100, 30, 90, 2, 2, 1}),
                            areNear({100, 30, 90, 2, 2, 1}), areNear({1, -2, 0, 3, 1, 1}),
                            areNear({100, 50, 90, 2, 2, 1})));
}

TEST(Sampling, ALoopWrapsToItsFirstKeyAndAnythingElseHoldsItsLast) {
    SpriterAnimation set("puppet", puppet::jsonForm(), nullptr);
    Animation& wave = set.entities[0].animations[0];
    EXPECT_EQ(poseAt(wave, 799.9).size(), 5);
    // The key at 800 has fewer parts than the one at 0, and the change comes exactly at its time.
    EXPECT_EQ(poseAt(wave, 800).size(), 2);
    // With a length of 1000, 2900 wraps to 900, halfway from the key at 800 back to the first key.
    // x goes from 300 to 100 and gives 200, and the angle goes from 10 to 90 and gives 50.
    EXPECT_THAT(poseAt(wave, 2900)[0], areNear({200, 50, 50, 2, 2, 0.75}));

    wave.loopType = Animation::NO_LOOPING;
    // Without looping the time is held at 1000, and there is no first key to blend towards, so the
    // key at 800 shows unchanged.
    EXPECT_THAT(poseAt(wave, 2900)[0], areNear({300, 50, 10, 2, 2, 0.5}));
    EXPECT_EQ(wave.currentTime, 1000);

    EXPECT_EQ(poseAt(wave, 400)[0][0], 200);
    // An instant curve on the mainline key keeps the fraction at 0, so x stays at 100 instead of
    // reaching 200.
    wave.mainlineKeys[0].curveType = CurveType::INSTANT;
    EXPECT_EQ(poseAt(wave, 400)[0][0], 100);
}

TEST(Reading, AMalformedAnimationIsLoggedAndNeverSampled) {
    // Paths are relative to the first animation. They cover missing parts, a bone whose parent is
    // itself or comes after it, references that do not fit, and numbers that are not finite or are
    // out of range.
    const std::vector<std::pair<std::string, rt::Json>> faults{
        {"/mainline", nullptr},
        {"/length", -5},
        {"/mainline/key/0/bone_ref/0/parent", 1},
        {"/mainline/key/0/bone_ref/1/parent", 1},
        {"/mainline/key/0/bone_ref/0/timeline", 2},
        {"/mainline/key/1/object_ref/0/parent", 1},
        {"/mainline/key/0/object_ref/0/timeline", 5},
        {"/mainline/key/0/object_ref/0/key", -1},
        {"/timeline/2/key/0/object/folder", 2},
        {"/timeline/2/key/0/object/file", 1},
        {"/timeline/2/key/1/object/pivot_x", "NaN"},
        {"/timeline/0/key/0/bone/angle", 1e300},
        {"/timeline/0/key/0/bone/angle", "inf"},
        {"/timeline/0/key/1/time", 2147483647},
    };
    for (const auto& [path, value] : faults) {
        SCOPED_TRACE(path);
        // Read afresh for each fault, so the faults do not add up.
        rt::Json data = puppet::json();
        data[rt::Json::json_pointer("/entity/0/animation/0" + path)] = value;

        // Created before the set, because the warning comes while the animation is being read.
        const support::LogCapture log;
        SpriterAnimation set("puppet", puppet::jsonForm(data), nullptr);
        EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr("\"wave\"")));
        // 900 lies in the stretch that wraps to the first key, where a sound "wave" has a pose.
        EXPECT_TRUE(poseAt(set.entities[0].animations[0], 900).empty());
        EXPECT_TRUE(set.entities[0].animations[1].isPlayable());
    }
}

TEST(Reading, TheXmlFormFindsTheSameFaults) {
    using Edits = std::vector<std::pair<std::string, std::string>>;
    const std::string good = rt::readFile(PENVARRO_FIXTURES "/spriter/puppet.xml").value();
    for (const Edits& edits : std::vector<Edits>{
             {{R"(angle="90")", R"(angle="1e999")"}},
             {{R"(angle="90")", R"(angle="ninety")"}},
             {{R"(<bone_ref id="1" parent="0")", R"(<bone_ref id="1" parent="1")"}},
             {{R"(parent="1" timeline="2")", R"(parent="1" timeline="7")"}},
             {{"<mainline>", "<mainline/><lost>"}, {"</mainline>", "</lost>"}},
         }) {
        SCOPED_TRACE(edits.front().second);
        std::string text = good;
        // Edits that no longer match the fixture make find return npos and replace throw, so the
        // test cannot quietly run on intact text.
        for (const auto& [from, to] : edits) // the first of each belongs to "wave"
            text.replace(text.find(from), from.size(), to);

        const support::LogCapture log;
        SpriterAnimation set("puppet", rt::parseXml(text), nullptr);
        EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr("\"wave\"")));
        EXPECT_TRUE(poseAt(set.entities[0].animations[0], 900).empty());
        EXPECT_TRUE(set.entities[0].animations[1].isPlayable());
    }
}

} // namespace
} // namespace spriter
