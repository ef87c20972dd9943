// One playing of a sound, on a channel of the mixer. Destroying it stops it.
#pragma once

#include "runtime/audio/Sound.hpp"
#include "runtime/core/Owner.hpp"

struct Mix_Chunk;

namespace rt {

class Voice : public Owner {
public:
    Voice(SoundPtr sound, double volume, bool mute, double startSeconds, int loops);

    /// A paused voice is neither playing nor over.
    [[nodiscard]] bool isOver() const;
    [[nodiscard]] bool isPlaying() const;
    void pause();
    void resume();

    [[nodiscard]] double volume() const { return mVolume; }
    void setVolume(double volume);
    void setMute(bool mute);

private:
    SoundPtr mSound;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> mChunk;
    int mChannel = -1;
    double mVolume = 1;
    bool mMute;
};

} // namespace rt
