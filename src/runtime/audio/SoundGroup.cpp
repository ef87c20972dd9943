/*
 * Keeps two tables for each group: sounds by id, and the voices now playing them, where one id may
 * have several. Playing adds a voice and stopping erases it, which relies on a voice falling
 * silent when destroyed. Voices that end by themselves stay in the table until the next play
 * sweeps them out.
 */
#include "runtime/audio/SoundGroup.hpp"

#include "runtime/audio/Voice.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Immortal.hpp"

namespace rt {

SoundGroup& SoundGroup::named(const std::string& name) {
    // Map nodes never move, so the returned reference stays valid as other groups are added.
    static Immortal<std::map<std::string, SoundGroup>> groups;
    return (*groups)[name];
}

template <class Action>
void SoundGroup::forEachVoice(const std::string& id, Action action) const {
    for (auto [each, end] = mVoices.equal_range(id); each != end; ++each)
        action(*each->second);
}

void SoundGroup::addSound(const std::string& id, SoundPtr sound) {
    // A null sound, as from a failed decode, is ignored and leaves an earlier sound of that id in
    // place.
    if (sound)
        mSounds[id] = std::move(sound);
}

void SoundGroup::play(const std::string& id, double volume, double startSeconds, int loops, bool allowOverlap) {
    const auto sound = mSounds.find(id);
    if (sound == mSounds.end())
        return;
    std::erase_if(mVoices, [](const auto& entry) { return entry.second->isOver(); });
    if (!allowOverlap)
        stop(id);
    // The voice gets the mute state of this moment; later changes reach it through setMute.
    mVoices.emplace(id, std::make_shared<Voice>(sound->second, volume, mMute, startSeconds, loops));
}

void SoundGroup::stop(const std::string& id) {
    mVoices.erase(id);
}

void SoundGroup::resume(const std::string& id) {
    forEachVoice(id, [](Voice& voice) { voice.resume(); });
}

void SoundGroup::setVolume(const std::string& id, double volume) {
    forEachVoice(id, [&](Voice& voice) {
        // A fade still running would overwrite the new volume on its next step.
        Clock::get().removeTweens(&voice);
        voice.setVolume(volume);
    });
}

void SoundGroup::fadeTo(const std::string& id, double volume, double seconds) {
    forEachVoice(id, [&](Voice& voice) {
        Clock::get().removeTweens(&voice);
        Clock::get().tween(voice, seconds).property(&Voice::volume, &Voice::setVolume, volume);
    });
}

bool SoundGroup::isPlaying(const std::string& id) const {
    bool playing = false;
    forEachVoice(id, [&](const Voice& voice) { playing = playing || voice.isPlaying(); });
    return playing;
}

void SoundGroup::stopAll() {
    mVoices.clear();
}

void SoundGroup::pauseAll() {
    for (const auto& [id, voice] : mVoices)
        voice->pause();
}

void SoundGroup::resumeAll() {
    for (const auto& [id, voice] : mVoices)
        voice->resume();
}

void SoundGroup::setMute(bool mute) {
    mMute = mute;
    for (const auto& [id, voice] : mVoices)
        voice->setMute(mute);
}

} // namespace rt
