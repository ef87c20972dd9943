// Named sounds that are muted, paused and stopped together: the effects, the music. Volumes run from 0 to 1.
// Without a sound device, and for an id that was never added, every operation does nothing.
#pragma once

#include "runtime/audio/Sound.hpp"
#include "runtime/core/Owner.hpp"

#include <map>
#include <string>

namespace rt {

class Voice;

class SoundGroup : public Owner {
public:
    static constexpr int LOOP_FOREVER = -1;

    /// The process's group of that name, made on first use.
    [[nodiscard]] static SoundGroup& named(const std::string& name);

    void addSound(const std::string& id, SoundPtr sound);

    /// Plays once and then `loops` more times, each from the start position. Unless copies may overlap, a sound that
    /// is still playing starts again.
    void play(const std::string& id, double volume = 1, double startSeconds = 0, int loops = 0,
              bool allowOverlap = false);
    void stop(const std::string& id);
    void resume(const std::string& id);
    void setVolume(const std::string& id, double volume);
    void fadeTo(const std::string& id, double volume, double seconds);
    [[nodiscard]] bool isPlaying(const std::string& id) const;

    void stopAll();
    void pauseAll();
    void resumeAll();
    /// Muted sounds play on unheard.
    void setMute(bool mute);
    [[nodiscard]] bool mute() const { return mMute; }

private:
    template <class Action>
    void forEachVoice(const std::string& id, Action action) const;

    std::map<std::string, SoundPtr> mSounds;
    std::multimap<std::string, std::shared_ptr<Voice>> mVoices;
    bool mMute = false;
};

} // namespace rt
