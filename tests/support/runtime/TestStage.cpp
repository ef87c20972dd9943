/*
 * Drives a headless runtime by hand: time moves only in advance(), and touches go straight to the
 * stage. The gestures alternate the two, so that frames run between one touch phase and the next.
 */
#include "support/runtime/TestStage.hpp"

#include "runtime/core/Package.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace support {
namespace {

// Rounds to whole frames but never below one: 0.3 s gives 18, and 0 s gives 1.
int framesIn(double seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds / TestStage::FRAME_SECONDS)));
}

} // namespace

TestStage::TestStage(int width, int height)
    : mRuntime(std::get<0>(rt::Runtime::open({.width = width, .height = height, .headless = true}))) {}

void TestStage::advance(double seconds) {
    const int frames = framesIn(seconds);
    for (int frame = 0; frame < frames; ++frame)
        mRuntime->advance(seconds / frames);
}

void TestStage::touch(rt::TouchPhase phase, rt::Point position) {
    stage().inputTouch({0, phase, position});
}

void TestStage::tap(rt::Point position) {
    touch(rt::TouchPhase::Began, position);
    advance();
    touch(rt::TouchPhase::Ended, position);
    advance();
}

void TestStage::drag(rt::Point from, rt::Point to, double seconds, bool release) {
    touch(rt::TouchPhase::Began, from);
    const int frames = framesIn(seconds);
    for (int frame = 1; frame <= frames; ++frame) {
        advance();
        // The last step has the fraction 1 and so lands on the end point.
        touch(rt::TouchPhase::Moved, from + (to - from) * (static_cast<double>(frame) / frames));
    }
    if (release)
        touch(rt::TouchPhase::Ended, to);
    advance();
}

void loadAssets(rt::AssetManager& assets, const std::vector<std::filesystem::path>& folders) {
    for (const auto& folder : folders)
        assets.enqueue(rt::dataFolder() / folder);
    assets.loadQueue({});
    EXPECT_TRUE(rt::finishBackgroundWork());
}

} // namespace support
