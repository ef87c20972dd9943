// Plays named effects and one piece of music. Until startSounds() it has no groups of its own, and is silent.
#pragma once

#include "runtime/audio/SoundGroup.hpp"

#include <map>
#include <string>

namespace engine {

class Sound_Manager {
public:
    [[nodiscard]] static Sound_Manager& getInstance();

    void startSounds();
    void addSound(const std::string& id, const rt::SoundPtr& sound, bool isFX = true);

    void toggleSoundFx(bool mute);
    void toggleMusic(bool mute);

    /// An effect that is still playing starts again.
    void playSoundFx(const std::string& effect, int loops = 0);
    /// Loops the piece; one that is already playing plays on. The empty name resumes the current piece.
    void playMusic(const std::string& music = {});
    void stopMusic();

    void pauseMusic();
    void resumeMusic();
    void pauseSounds();
    void resumeSounds();

    /// These change the piece that is playing, and not mMusicVolume. The duration is in milliseconds.
    void fadeMusicTo(double level, double dur = 1000);
    void setMusicVolume(double level);

    /// Stops every effect, whichever is named.
    void stopSoundEffect(const std::string& effect = {});
    void playSoundFromGroup(const std::string& sound, rt::SoundGroup* group);
    void stopSoundFromGroup(rt::SoundGroup* group);

    std::string mMusic; ///< the current piece; empty for none
    double mMusicVolume = 1;
    double mSoundVolume = 1;

private:
    void playEffect(rt::SoundGroup* group, const std::string& id, int loops);

    rt::SoundGroup* mFxGroup = nullptr;
    rt::SoundGroup* mMusicGroup = nullptr;
    std::map<std::string, rt::SoundPtr> mSoundDict;
};

} // namespace engine
