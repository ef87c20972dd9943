/*
 * Effects and music are played through the manager, and the sound groups named fx and music are
 * asked what is really sounding. No time passes in these tests, so a sound ends just because a
 * call stopped it.
 */
#include "engine/Managers/Sound_Manager.hpp"
#include "support/runtime/TestStage.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class SoundManager : public testing::Test {
protected:
    void addSounds() {
        // One long sound serves all the names; it must still be playing when a test asks.
        const auto sound = std::make_shared<rt::Sound>(std::vector<std::int16_t>(2'000'000));
        for (const char* effect : {"kick", "cheer"})
            mSounds.addSound(effect, sound);
        for (const char* music : {"anthem", "march"})
            mSounds.addSound(music, sound, false);
    }

    support::TestStage mTest;
    Sound_Manager mSounds;
    rt::SoundGroup& mFx = rt::SoundGroup::named("fx");
    rt::SoundGroup& mMusic = rt::SoundGroup::named("music");
};

TEST_F(SoundManager, PlaysEffectsOnlyWhenStartedAndAudibleAndStopsThemAll) {
    addSounds();
    mSounds.playSoundFx("kick");
    mSounds.playMusic("anthem");
    mSounds.pauseMusic();
    EXPECT_FALSE(mFx.isPlaying("kick"));

    mSounds.startSounds();
    addSounds();
    mSounds.playSoundFx("kick");
    mSounds.playSoundFromGroup("cheer", &mFx);
    EXPECT_TRUE(mFx.isPlaying("kick") && mFx.isPlaying("cheer"));
    mSounds.stopSoundEffect("kick");
    mSounds.mSoundVolume = 0;
    mSounds.playSoundFx("kick");
    // Nothing stopped cheer by name, so its silence shows that the whole group was stopped.
    EXPECT_FALSE(mFx.isPlaying("kick") || mFx.isPlaying("cheer"));
}

TEST_F(SoundManager, PlaysOnePieceOfMusicAtATime) {
    mSounds.startSounds();
    addSounds();
    mSounds.playMusic("anthem");
    mSounds.playMusic("march");
    mSounds.pauseMusic();
    // Without a name, the paused piece resumes, which is march and not anthem.
    mSounds.playMusic();
    EXPECT_FALSE(mMusic.isPlaying("anthem"));
    EXPECT_TRUE(mMusic.isPlaying("march"));

    mSounds.mMusicVolume = 0;
    mSounds.playMusic("march");
    EXPECT_TRUE(mMusic.isPlaying("march")) << "the current piece is left alone";
    // At volume 0 a different piece ends the current one without starting, and the remembered name
    // is cleared.
    mSounds.playMusic("anthem");
    EXPECT_FALSE(mMusic.isPlaying("march") || mMusic.isPlaying("anthem"));
    EXPECT_EQ(mSounds.mMusic, "");
}

} // namespace
} // namespace engine
