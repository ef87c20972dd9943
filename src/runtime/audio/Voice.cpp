/*
 * Plays part of a Sound through an SDL_mixer channel that the mixer picks. The channel number
 * alone proves nothing later, since the mixer hands a finished channel to the next voice, so
 * control calls first check through isOver that the channel still carries this voice's chunk.
 */
#include "runtime/audio/Voice.hpp"

#include "runtime/audio/Mixer.hpp"
#include "runtime/core/Text.hpp"

#include <SDL_mixer.h>

#include <algorithm>

namespace rt {

Voice::Voice(SoundPtr sound, double volume, bool mute, double startSeconds, int loops)
    : mSound(std::move(sound)), mChunk(nullptr, Mix_FreeChunk), mMute(mute) {
    // A start of 0.5 s gives frame 22050; a negative one gives 0.
    const auto startFrame =
        static_cast<std::size_t>(std::max(0, truncateToInt(startSeconds * Sound::FRAMES_PER_SECOND)));
    // A start at or past the end leaves mChannel at -1, so the voice is over from the beginning.
    if (!Mixer::isOpen() || startFrame * Sound::CHANNELS >= mSound->samples().size())
        return;

    // The chunk only points into the sound's samples, and the mixer only reads them.
    const auto samples = mSound->samples().subspan(startFrame * Sound::CHANNELS);
    mChunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data())),
                                   static_cast<Uint32>(samples.size_bytes())));
    // Set before playing, or the first moments would sound at the chunk's default volume.
    setVolume(volume);
    mChannel = Mix_PlayChannel(-1, mChunk.get(), loops);
}

bool Voice::isOver() const {
    return mChannel < 0 || !Mixer::isOpen() || Mix_GetChunk(mChannel) != mChunk.get() || !Mix_Playing(mChannel);
}

bool Voice::isPlaying() const {
    return !isOver() && !Mix_Paused(mChannel);
}

void Voice::pause() {
    if (!isOver())
        Mix_Pause(mChannel);
}

void Voice::resume() {
    if (!isOver())
        Mix_Resume(mChannel);
}

void Voice::setVolume(double volume) {
    mVolume = std::clamp(volume, 0.0, 1.0);
    // The wanted volume is kept while muted, so unmuting can restore it. At 0.5 the mixer gets 64
    // of 128.
    if (mChunk)
        Mix_VolumeChunk(mChunk.get(), mMute ? 0 : truncateToInt(mVolume * MIX_MAX_VOLUME));
}

void Voice::setMute(bool mute) {
    mMute = mute;
    setVolume(mVolume);
}

} // namespace rt
