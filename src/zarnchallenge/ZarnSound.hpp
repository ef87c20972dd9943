// Plays the click and the music at the user's volumes.
#pragma once

#include "runtime/audio/SoundGroup.hpp"

namespace zarn {

class ZarnSound {
public:
    /// For playSoundFx: whatever the settings say.
    static constexpr double USER_VOLUME = -1;

    [[nodiscard]] static ZarnSound& getInstance();

    /// Effects are silent until this has been called.
    void startSounds();
    /// A null sound is ignored.
    void addSound(const std::string& id, rt::SoundPtr sound, bool isFX = true);

    void playSoundFx(const std::string& effect, double volume = USER_VOLUME, int loops = 0);
    void toggleSoundFx(bool mute);
    /// Stops every effect, whichever is named.
    void stopSoundEffect(const std::string& effect = {});

    /// Does nothing while the music is switched off.
    void playMusic();
    void stopMusic();
    void toggleMusic(bool mute);
    void fadeMusicTo(double level);

    void playSoundFromGroup(const std::string& sound, const std::string& group);
    void stopSoundFromGroup(const std::string& group);

private:
    rt::SoundGroup* mFxGroup = nullptr;
    std::map<std::string, rt::SoundPtr> mSoundDict;
};

} // namespace zarn
