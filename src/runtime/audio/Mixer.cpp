/*
 * Opens the audio device through SDL_mixer, closes it again, and can pass the mixed output to one
 * listener. Failing to open it is not an error: the constructor logs a line and goes on, and
 * isOpen() tells the difference. The listener runs on the audio thread, so it is swapped only
 * while it is unhooked.
 */
#include "runtime/audio/Mixer.hpp"

#include "runtime/audio/Sound.hpp"
#include "runtime/core/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace rt {
namespace {

constexpr int BUFFER_FRAMES = 1024;
constexpr int VOICES = 16;

/// A sound library that finds no device writes a page of its own complaints to standard error. One line of ours
/// says it better, and --verbose lets theirs through.
class QuietStandardError {
public:
    QuietStandardError() {
        if (log::isVerbose())
            return;
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0)
            return;
        // What is already buffered must go out before the switch, or it would vanish with the
        // library's output.
        std::fflush(stderr);
        mSaved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        // When no copy of standard error could be made it is left alone, since it could not be
        // restored.
        if (mSaved >= 0)
            ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        if (mSaved < 0)
            return;
        // Text buffered during the silence is flushed while the output still goes nowhere.
        std::fflush(stderr);
        ::dup2(mSaved, STDERR_FILENO);
        ::close(mSaved);
    }

private:
    int mSaved = -1;
};

bool openDevice() {
    const QuietStandardError quiet;
    // No format changes are allowed (the last 0), so SDL converts where the device differs and the
    // stream stays 16-bit, as the cast in setMonitor() needs.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(Sound::FRAMES_PER_SECOND, AUDIO_S16SYS, Sound::CHANNELS, BUFFER_FRAMES, nullptr, 0) == 0;
}

} // namespace

Mixer::Mixer() {
    if (!openDevice()) {
        log::debug("Playing without sound: {}", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(VOICES);
}

Mixer::~Mixer() {
    // The callback uses this object's mMonitor, so it is unhooked before anything goes away.
    setMonitor({});
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::isOpen() {
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

void Mixer::setMonitor(std::function<void(std::span<const std::int16_t>)> monitor) {
    // SDL_mixer takes its audio lock here, so no callback is running once this returns and
    // mMonitor can be replaced.
    Mix_SetPostMix(nullptr, nullptr);
    mMonitor = std::move(monitor);
    if (!mMonitor)
        return;
    Mix_SetPostMix(
        [](void* mixer, Uint8* stream, int bytes) {
            // The size comes in bytes and the listener gets samples: 4096 bytes are 2048 samples,
            // counted over all channels.
            static_cast<Mixer*>(mixer)->mMonitor(
                {reinterpret_cast<const std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
        },
        this);
}

} // namespace rt
