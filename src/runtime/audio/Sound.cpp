/*
 * Turns WAV bytes into samples of the one format the mixer is given. SDL parses the file, an audio
 * stream converts whatever rate, width and channel count it had, and the result moves into an
 * immutable shared Sound. A failure on the way returns null, with the SDL buffers released by
 * their unique_ptrs.
 */
#include "runtime/audio/Sound.hpp"

#include "runtime/assets/DecoderThread.hpp"

#include <SDL.h>

namespace rt {

SoundPtr Sound::decode(std::string_view bytes) {
    tidySdlWhenThreadEnds();
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the reader itself, also on failure.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data, &length))
        return nullptr;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wave(data, SDL_FreeWAV);

    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, CHANNELS, FRAMES_PER_SECOND),
        SDL_FreeAudioStream);
    // Without the flush, the converter would hold back the last samples, waiting for more input.
    if (!converter || SDL_AudioStreamPut(converter.get(), data, static_cast<int>(length)) != 0 ||
        SDL_AudioStreamFlush(converter.get()) != 0)
        return nullptr;

    const int converted = SDL_AudioStreamAvailable(converter.get());
    std::vector<std::int16_t> samples(converted / sizeof(std::int16_t));
    if (converted <= 0 || SDL_AudioStreamGet(converter.get(), samples.data(), converted) != converted)
        return nullptr;
    return std::make_shared<Sound>(std::move(samples));
}

} // namespace rt
