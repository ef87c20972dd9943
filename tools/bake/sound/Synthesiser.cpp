/*
 * Renders a tune to samples and wraps samples as a WAV file. Each note is played on its own into a
 * buffer, which is then added into one mix at the note's start; only when all are in is the mix
 * scaled to the wanted peak. One random generator runs through all the notes, so their order and
 * lengths decide which noise each one gets.
 */
#include "bake/sound/Synthesiser.hpp"

#include "bake/Files.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake {
namespace {

// One sine wave of a note: its frequency as a multiple of the note's, its strength, and the time
// in which it fades to about 37%. A ratio just off a whole number beats: 1.004 against 1 at 440 Hz
// does so about 1.8 times a second.
struct Partial {
    double ratio;
    double level;
    double decaySeconds;
};

/// A few decaying sine waves and a burst of noise.
struct Instrument {
    std::vector<Partial> partials;
    // The attack, release and noise decay are divisors, so none of them may be zero.
    double attackSeconds = 0.003;
    // This is added to the time a note is held, so a sound outlasts its note.
    double releaseSeconds = 0.06;
    // The pitch for notes that bring none of their own.
    double drumHertz = 0;
    double bend = 0; ///< how far above its pitch a note starts, as a share of that pitch
    double noise = 0;
    double noiseDecaySeconds = 1;
};

// The bend shrinks to about 37% in this time. The kick, with a bend of 2.5, starts at 52 * 3.5 =
// 182 Hz and drops quickly to 52.
constexpr double BEND_SECONDS = 0.02;

const Instrument& instrumentNamed(const std::string& name) {
    static const std::map<std::string, Instrument> BAND{
        {"steelpan",
         {.partials = {{1, 1, 0.5}, {2, 0.5, 0.3}, {3, 0.2, 0.14}, {4.02, 0.12, 0.07}}, .releaseSeconds = 0.3}},
        {"horn",
         {.partials = {{1, 1, 2}, {1.004, 0.4, 2}, {2, 0.6, 1}, {3, 0.4, 0.6}, {4, 0.22, 0.4}, {5, 0.1, 0.3}},
          .attackSeconds = 0.03,
          .releaseSeconds = 0.12}},
        {"guitar", {.partials = {{1, 1, 0.16}, {2, 0.5, 0.1}, {3, 0.35, 0.07}, {5, 0.15, 0.04}}}},
        {"bass", {.partials = {{1, 1, 0.7}, {2, 0.55, 0.3}, {3, 0.25, 0.14}, {4, 0.1, 0.08}}, .attackSeconds = 0.006}},
        {"kick",
         {.partials = {{1, 1, 0.09}}, .attackSeconds = 0.001, .releaseSeconds = 0.15, .drumHertz = 52, .bend = 2.5}},
        {"snare",
         {.partials = {{1, 0.6, 0.04}},
          .attackSeconds = 0.001,
          .drumHertz = 190,
          .bend = 0.4,
          .noise = 0.8,
          .noiseDecaySeconds = 0.045}},
        {"shaker", {.attackSeconds = 0.006, .noise = 1, .noiseDecaySeconds = 0.018}},
        {"pop",
         {.partials = {{1, 1, 0.018}, {2, 0.2, 0.008}}, .attackSeconds = 0.001, .releaseSeconds = 0.03, .bend = -0.4}},
    };
    const auto found = BAND.find(name);
    if (found == BAND.end()) {
        throw Error("no instrument is called " + name);
    }
    return found->second;
}

// Seconds must not be negative, since the result is unsigned. Half a second gives 22050.
std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLES_PER_SECOND));
}

std::vector<double> play(const Note& note, std::minstd_rand& random) {
    const Instrument& instrument = instrumentNamed(note.instrument);
    const double hertz = note.hertz > 0 ? note.hertz : instrument.drumHertz;
    const double seconds = note.heldSeconds + instrument.releaseSeconds;
    std::vector<double> sound(samplesIn(seconds));
    double phase = 0;
    double lastHiss = 0;
    for (std::size_t index = 0; index < sound.size(); ++index) {
        const double time = static_cast<double>(index) / SAMPLES_PER_SECOND;
        // The phase is summed step by step because the pitch moves; the partials multiply this one
        // phase and so bend together.
        phase +=
            2 * std::numbers::pi * hertz * (1 + instrument.bend * std::exp(-time / BEND_SECONDS)) / SAMPLES_PER_SECOND;

        // The difference between neighbouring samples of white noise leaves out its rumble.
        const double hiss = static_cast<double>(random()) / std::minstd_rand::max();
        double value = instrument.noise * (hiss - lastHiss) * std::exp(-time / instrument.noiseDecaySeconds);
        lastHiss = hiss;
        for (const Partial& partial : instrument.partials) {
            value += partial.level * std::sin(phase * partial.ratio) * std::exp(-time / partial.decaySeconds);
        }
        // The lowest of the three wins: a rise from silence, full level, and a fall to silence. A
        // note held 0.25 s with a release of 0.06 s starts to fall at 0.25 s and ends at 0.31 s. A
        // very short note may never reach full level.
        const double envelope =
            std::min({1.0, time / instrument.attackSeconds, (seconds - time) / instrument.releaseSeconds});
        sound[index] = note.volume * envelope * value;
    }
    return sound;
}

// Writes the low byte first, as WAV wants, whatever the machine's own order. The type decides the
// width: 44100 as 32 bits becomes 44 AC 00 00 in hexadecimal.
template <typename Number>
void append(std::string& bytes, Number number) {
    for (std::size_t byte = 0; byte < sizeof number; ++byte) {
        bytes.push_back(static_cast<char>(number >> (8 * byte)));
    }
}

} // namespace

std::vector<std::int16_t> synthesise(const Tune& tune) {
    std::minstd_rand random; // its fixed default seed gives the same bytes every time
    std::vector<double> mix(samplesIn(tune.seconds));
    for (const Note& note : tune.notes) {
        const std::vector<double> sound = play(note, random);
        const std::size_t start = samplesIn(note.startSeconds);
        // A tune that ends grows to let its last notes ring out; a loop must keep its exact
        // length.
        if (!tune.loops) {
            mix.resize(std::max(mix.size(), start + sound.size()));
        }
        for (std::size_t index = 0; index < sound.size(); ++index) {
            // Only a loop wraps here: with 88200 samples, position 88300 lands on 100.
            mix[(start + index) % mix.size()] += sound[index];
        }
    }

    // This needs at least one sample in the mix. The loudest is the one farthest from zero on
    // either side.
    const auto [lowest, highest] = std::ranges::minmax(mix);
    const double loudest = std::max(-lowest, highest);
    // Volumes count only relative to each other, as the loudest sample always ends at the peak.
    // With a peak of 0.5 and a loudest value of 2 the gain is 8191.75. The clamp keeps results
    // within 16 bits, and a silent mix gets 0 instead of a division by zero.
    const double gain = loudest > 0 ? std::clamp(tune.peak, 0.0, 1.0) * INT16_MAX / loudest : 0;
    std::vector<std::int16_t> samples(mix.size());
    std::ranges::transform(mix, samples.begin(),
                           [&](double value) { return static_cast<std::int16_t>(std::lround(value * gain)); });
    return samples;
}

std::string toWav(const std::vector<std::int16_t>& samples) {
    constexpr std::uint16_t PCM = 1;
    constexpr std::uint16_t CHANNELS = 1;
    constexpr std::uint16_t SAMPLE_BYTES = 2;
    constexpr std::uint32_t FORMAT_BYTES = 16;
    // WAVE, the format chunk with its 8-byte head, and the head of the data chunk: 4 + 8 + 16 + 8.
    constexpr std::uint32_t HEADER_BYTES_AFTER_SIZE = 36;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * SAMPLE_BYTES);

    std::string wav = "RIFF";
    append(wav, HEADER_BYTES_AFTER_SIZE + dataBytes);
    wav += "WAVEfmt ";
    append(wav, FORMAT_BYTES);
    append(wav, PCM);
    append(wav, CHANNELS);
    append<std::uint32_t>(wav, SAMPLES_PER_SECOND);
    // Bytes per second, then bytes per sample frame, then bits per sample, in the order the format
    // fixes.
    append<std::uint32_t>(wav, SAMPLES_PER_SECOND * SAMPLE_BYTES);
    append(wav, SAMPLE_BYTES);
    append<std::uint16_t>(wav, 8 * SAMPLE_BYTES);
    wav += "data";
    append(wav, dataBytes);
    for (const std::int16_t sample : samples) {
        append(wav, sample);
    }
    return wav;
}

} // namespace bake
