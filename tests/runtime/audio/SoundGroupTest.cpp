/*
 * Plays generated tones through a SoundGroup and compares the samples that reach the mixer's
 * monitor with the level each command should give. The monitor stores the first sample of a buffer
 * and counts buffers, and heard() waits on that count before it reads the level. Two tests do
 * without this set-up: one measures a decoded music file, the other runs a group with no audio
 * device.
 */
#include "runtime/audio/SoundGroup.hpp"

#include "runtime/audio/Mixer.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/core/Package.hpp"
#include "support/runtime/TestStage.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace rt {
namespace {

constexpr int LEVEL = 8000;

/// A second at one constant level, then a second at twice that.
SoundPtr twoSteps() {
    // Counts samples, not frames, so the length stays one second whatever the number of channels.
    constexpr std::size_t SECOND = Sound::FRAMES_PER_SECOND * Sound::CHANNELS;
    std::vector<std::int16_t> samples(SECOND, LEVEL);
    // The second half is 16000, which still fits a 16-bit sample.
    samples.resize(2 * SECOND, 2 * LEVEL);
    return std::make_shared<Sound>(samples);
}

TEST(SoundFiles, TheMusicTakesNoMoreMemoryThanItsFileAndLastsAsLong) {
    const auto bytes = readFile(dataFolder() / "sounds" / "music.wav");
    ASSERT_TRUE(bytes);
    const SoundPtr music = Sound::decode(*bytes);
    ASSERT_TRUE(music);
    EXPECT_LE(music->samples().size_bytes(), bytes->size());
    // 16-bit mono at 44.1 kHz, after a header of 44 bytes.
    constexpr double BYTES_PER_SECOND = 2.0 * Sound::FRAMES_PER_SECOND;
    EXPECT_NEAR(music->seconds(), static_cast<double>(bytes->size() - 44) / BYTES_PER_SECOND, 0.01);
}

class Sounds : public testing::Test {
protected:
    Sounds() {
        mGroup.addSound("tone", twoSteps());
        mTest.runtime().mixer().setMonitor([this](std::span<const std::int16_t> samples) {
            // Stored before the count goes up, so whoever sees the new count reads the level of
            // that buffer or a later one.
            mLevel = samples.front();
            ++mBuffers;
        });
    }

    /// What the device gets, once a whole buffer has been mixed after the last change.
    int heard() {
        // The first buffer to arrive may have been begun before the change, so it takes a second
        // one.
        for (const int wanted = mBuffers + 2; mBuffers < wanted;)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return mLevel;
    }

    std::atomic<int> mLevel = 0;
    std::atomic<int> mBuffers = 0;
    support::TestStage mTest;
    SoundGroup mGroup;
};

TEST_F(Sounds, ReachTheDeviceAsTheirGroupIsTold) {
    // Starts at second 1, in the louder half: 16000 at volume 0.5 is 8000, which is LEVEL.
    mGroup.play("tone", 0.5, 1, SoundGroup::LOOP_FOREVER);
    EXPECT_EQ(heard(), LEVEL);

    mGroup.setMute(true);
    EXPECT_EQ(heard(), 0);
    EXPECT_TRUE(mGroup.isPlaying("tone"));
    mGroup.setMute(false);
    mGroup.pauseAll();
    EXPECT_EQ(heard(), 0);
    mGroup.resumeAll();
    EXPECT_EQ(heard(), LEVEL);

    // Halfway from volume 0.5 to 1 is 0.75, and 0.75 x 16000 = 12000.
    mGroup.fadeTo("tone", 1, 1);
    mTest.runtime().advance(0.5);
    EXPECT_EQ(heard(), LEVEL * 3 / 2);
    mGroup.stopAll();
    EXPECT_EQ(heard(), 0);
}

TEST_F(Sounds, OverlapOnlyWhenAllowedTo) {
    for (int copy = 0; copy < 2; ++copy)
        mGroup.play("tone", 0.5, 1, SoundGroup::LOOP_FOREVER);
    EXPECT_EQ(heard(), LEVEL);
    // With the last argument true the copies add up: 8000 + 8000. Without it, two plays sounded
    // like one.
    mGroup.play("tone", 0.5, 1, SoundGroup::LOOP_FOREVER, true);
    EXPECT_EQ(heard(), 2 * LEVEL);
}

TEST(SoundsWithoutADevice, AreSilentlyIgnored) {
    ::setenv("SDL_AUDIODRIVER", "none at all", 1);
    // SDL takes the driver's name from the environment when it opens audio, so the name is set
    // before the mixer exists.
    const Mixer mixer;
    SoundGroup group;
    group.addSound("tone", twoSteps());
    group.play("tone");
    group.fadeTo("tone", 0, 1);
    group.pauseAll();
    EXPECT_FALSE(Mixer::isOpen());
    EXPECT_FALSE(group.isPlaying("tone"));
}

} // namespace
} // namespace rt
