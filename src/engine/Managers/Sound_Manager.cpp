/*
 * Files sounds by name into an effects group and a music group, and plays them at the volumes held
 * in the public fields. startSounds has to run before addSound, which otherwise drops the sound.
 * mMusic ties the music calls together: playMusic sets it, stopMusic clears it, and fading and
 * volume changes apply to the piece it names.
 */
#include "engine/Managers/Sound_Manager.hpp"

#include "runtime/core/Immortal.hpp"

namespace engine {

namespace {

/// A sound played from a group plays once, then this many times more.
constexpr int GROUP_LOOPS = 3;
constexpr double MILLISECONDS_PER_SECOND = 1000;

} // namespace

Sound_Manager& Sound_Manager::getInstance() {
    static rt::Immortal<Sound_Manager> instance;
    return *instance;
}

void Sound_Manager::startSounds() {
    mFxGroup = &rt::SoundGroup::named("fx");
    mMusicGroup = &rt::SoundGroup::named("music");
}

void Sound_Manager::addSound(const std::string& id, const rt::SoundPtr& sound, bool isFX) {
    // One group stands for both here, since startSounds sets them together.
    if (!sound || !mFxGroup)
        return;
    mSoundDict[id] = sound;
    (isFX ? mFxGroup : mMusicGroup)->addSound(id, sound);
}

void Sound_Manager::toggleSoundFx(bool mute) {
    if (mFxGroup)
        mFxGroup->setMute(mute);
}

void Sound_Manager::toggleMusic(bool mute) {
    if (mMusicGroup)
        mMusicGroup->setMute(mute);
}

void Sound_Manager::playEffect(rt::SoundGroup* group, const std::string& id, int loops) {
    // At volume 0 the effect is not started at all, so raising the volume afterwards does not
    // bring it in. A name that was never added is ignored.
    if (group && mSoundDict.contains(id) && mSoundVolume > 0)
        group->play(id, mSoundVolume, 0, loops);
}

void Sound_Manager::playSoundFx(const std::string& effect, int loops) {
    playEffect(mFxGroup, effect, loops);
}

void Sound_Manager::playMusic(const std::string& music) {
    // Also ends the call when the name is empty and there is no current piece to resume.
    if (!mMusicGroup || music == mMusic)
        return;
    if (music.empty()) {
        mMusicGroup->resume(mMusic);
        return;
    }
    // The old piece stops even when the volume is 0. mMusic then stays empty, so asking for the
    // same piece again once the volume is up does start it.
    stopMusic();
    if (mMusicVolume > 0) {
        mMusic = music;
        mMusicGroup->play(music, mMusicVolume, 0, rt::SoundGroup::LOOP_FOREVER);
    }
}

void Sound_Manager::stopMusic() {
    if (mMusicGroup)
        mMusicGroup->stop(mMusic);
    // Without this, playMusic would take the stopped piece for one still playing and return early.
    mMusic.clear();
}

void Sound_Manager::pauseMusic() {
    if (mMusicGroup)
        mMusicGroup->pauseAll();
}

void Sound_Manager::resumeMusic() {
    if (mMusicGroup)
        mMusicGroup->resumeAll();
}

void Sound_Manager::pauseSounds() {
    if (mFxGroup)
        mFxGroup->pauseAll();
}

void Sound_Manager::resumeSounds() {
    if (mFxGroup)
        mFxGroup->resumeAll();
}

void Sound_Manager::fadeMusicTo(double level, double dur) {
    // The group counts in seconds: the default of 1000 becomes 1.
    if (mMusicGroup)
        mMusicGroup->fadeTo(mMusic, level, dur / MILLISECONDS_PER_SECOND);
}

void Sound_Manager::setMusicVolume(double level) {
    if (mMusicGroup)
        mMusicGroup->setVolume(mMusic, level);
}

void Sound_Manager::stopSoundEffect(const std::string& /*effect*/) {
    stopSoundFromGroup(mFxGroup);
}

void Sound_Manager::playSoundFromGroup(const std::string& sound, rt::SoundGroup* group) {
    playEffect(group, sound, GROUP_LOOPS);
}

void Sound_Manager::stopSoundFromGroup(rt::SoundGroup* group) {
    if (group)
        group->stopAll();
}

} // namespace engine
