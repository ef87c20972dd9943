#include "zarnchallenge/ZarnSound.hpp"

#include "zarnchallenge/ZarnChallenge.hpp"

namespace zarn {
namespace {

constexpr const char* MUSIC = "music";
constexpr int MUSIC_LOOPS = 99999;   // for as long as anyone plays
constexpr int GROUP_SOUND_LOOPS = 3; // repeats after the first playing
constexpr double FADE_SECONDS = 1;
/// The settings keep volumes in per cent; the mixer takes 0 to 1.
constexpr double PER_CENT = 100;

/// Holds whatever is not an effect.
rt::SoundGroup& topLevel() {
    return rt::SoundGroup::named("top");
}

double effectsVolume() {
    return ZarnChallenge::getInstance().soundVolume() / PER_CENT;
}

} // namespace

ZarnSound& ZarnSound::getInstance() {
    static rt::Immortal<ZarnSound> instance;
    return *instance;
}

void ZarnSound::startSounds() {
    mFxGroup = &rt::SoundGroup::named("fx");
}

void ZarnSound::addSound(const std::string& id, rt::SoundPtr sound, bool isFX) {
    if (!sound)
        return;
    mSoundDict[id] = sound;
    (isFX ? rt::SoundGroup::named("fx") : topLevel()).addSound(id, std::move(sound));
}

void ZarnSound::playSoundFx(const std::string& effect, double volume, int loops) {
    if (!mFxGroup || !mSoundDict.contains(effect))
        return;
    if (volume == USER_VOLUME)
        mFxGroup->play(effect, effectsVolume(), 0, loops, /*allowOverlap=*/true);
    else
        mFxGroup->play(effect, volume, 0, loops);
}

void ZarnSound::toggleSoundFx(bool mute) {
    if (mFxGroup)
        mFxGroup->setMute(mute);
}

void ZarnSound::stopSoundEffect(const std::string& /*effect*/) {
    if (mFxGroup)
        mFxGroup->stopAll();
}

void ZarnSound::playMusic() {
    if (const double percent = ZarnChallenge::getInstance().musicVolume(); percent > 0)
        topLevel().play(MUSIC, percent / PER_CENT, 0, MUSIC_LOOPS);
}

void ZarnSound::stopMusic() {
    topLevel().stop(MUSIC);
}

void ZarnSound::toggleMusic(bool mute) {
    topLevel().setMute(mute);
}

void ZarnSound::fadeMusicTo(double level) {
    topLevel().fadeTo(MUSIC, level, FADE_SECONDS);
}

void ZarnSound::playSoundFromGroup(const std::string& sound, const std::string& group) {
    if (mSoundDict.contains(sound))
        rt::SoundGroup::named(group).play(sound, effectsVolume(), 0, GROUP_SOUND_LOOPS);
}

void ZarnSound::stopSoundFromGroup(const std::string& group) {
    rt::SoundGroup::named(group).stopAll();
}

} // namespace zarn
