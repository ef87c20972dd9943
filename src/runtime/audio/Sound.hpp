// A decoded sound, ready for a SoundGroup to play.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace rt {

class Sound;
using SoundPtr = std::shared_ptr<const Sound>;

/// Mono, 16 bits, as the device is opened: every sound of the game is mono, and a stereo file is mixed down rather than
/// have the music take twice its memory.
class Sound {
public:
    static constexpr int FRAMES_PER_SECOND = 44100;
    static constexpr int CHANNELS = 1;

    explicit Sound(std::vector<std::int16_t> samples) : mSamples(std::move(samples)) {}

    /// From the bytes of a WAV file; null when they are something else. Safe on any thread, and without a device.
    [[nodiscard]] static SoundPtr decode(std::string_view bytes);

    [[nodiscard]] std::span<const std::int16_t> samples() const { return mSamples; }
    [[nodiscard]] double seconds() const { return static_cast<double>(mSamples.size()) / CHANNELS / FRAMES_PER_SECOND; }

private:
    std::vector<std::int16_t> mSamples;
};

} // namespace rt
