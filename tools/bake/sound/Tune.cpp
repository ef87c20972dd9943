/*
 * Reads a score word by word into voices, then lays their steps out in time as notes. Nothing is
 * timed until the whole text is read, so the last tempo given holds for all voices. The longest
 * voice sets the tune's length, and the shorter ones repeat to fill it.
 */
#include "bake/sound/Tune.hpp"

#include "bake/Files.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace bake {
namespace {

struct Voice {
    std::string instrument;
    double volume = 0;
    double stepsPerBeat = 0;
    std::vector<std::string> steps;
};

double hertzOf(const std::string& pitch) {
    // A letter's position is its semitone above C; the gaps are the sharps.
    constexpr std::string_view SEMITONES = "C D EF G A B";
    constexpr int A4 = 57;
    if (pitch == "x") {
        return 0;
    }
    const bool sharp = pitch.size() == 3 && pitch[1] == '#';
    // The length is tested first, so that an empty pitch is never indexed.
    if ((pitch.size() != 2 && !sharp) || SEMITONES.find(pitch[0]) == std::string_view::npos || pitch.back() < '0' ||
        pitch.back() > '8') {
        throw Error('"' + pitch + "\" is not a note");
    }
    // C#4 is 12 * 4 + 0 + 1 = 49, eight semitones below A4, which gives about 277 Hz.
    const int semitone = 12 * (pitch.back() - '0') + static_cast<int>(SEMITONES.find(pitch[0])) + (sharp ? 1 : 0);
    return 440 * std::exp2((semitone - A4) / 12.0);
}

/// Plays a voice over and over until the tune ends.
void addNotes(Tune& tune, const Voice& voice, double stepSeconds) {
    const auto count = static_cast<std::size_t>(std::lround(tune.seconds / stepSeconds));
    const auto stepAt = [&](std::size_t index) { return voice.steps[index % voice.steps.size()]; };
    // The test for no steps also guards the remainder in `stepAt`.
    for (std::size_t index = 0; index < count && !voice.steps.empty(); ++index) {
        if (stepAt(index) == "." || stepAt(index) == "-") {
            continue;
        }
        std::size_t held = 1;
        // The count may run on into the voice's next round. It ends at the latest on the note's
        // own step, which is not a dash. "C4 - - ." is held for 3 steps.
        while (stepAt(index + held) == "-") {
            ++held;
        }
        // "C4+E4" becomes two notes with the same start and length.
        std::istringstream chord(stepAt(index));
        for (std::string pitch; std::getline(chord, pitch, '+');) {
            tune.notes.push_back({voice.instrument, voice.volume, hertzOf(pitch),
                                  static_cast<double>(index) * stepSeconds, static_cast<double>(held) * stepSeconds});
        }
    }
}

} // namespace

Tune Tune::parse(const std::string& score) {
    Tune tune;
    double tempo = 120;
    std::vector<Voice> voices;
    std::istringstream words(score);
    for (std::string word; words >> word;) {
        // Drops the rest of the line. A sharp such as C#4 is not caught, as it does not begin with
        // the sign.
        if (word.starts_with('#')) {
            std::getline(words, word);
        } else if (word == "tempo") {
            words >> tempo;
        } else if (word == "peak") {
            words >> tune.peak;
        } else if (word == "loop") {
            tune.loops = true;
        } else if (word == "voice") {
            Voice& voice = voices.emplace_back();
            words >> voice.instrument >> voice.volume >> voice.stepsPerBeat;
        } else if (voices.empty()) {
            throw Error('"' + word + "\" comes before any voice");
        } else if (word != "|") {
            voices.back().steps.push_back(word);
        }
    }
    // A failed read ends the loop early, so text left over means a bad number. The other tests
    // keep the step length finite and positive.
    if (!words.eof() || tempo <= 0 || std::ranges::any_of(voices, [](const Voice& v) { return v.stepsPerBeat <= 0; })) {
        throw Error("a tempo, a peak or a voice lacks its numbers");
    }

    const auto stepSeconds = [&](const Voice& voice) { return 60 / tempo / voice.stepsPerBeat; };
    // This must be finished before any notes are added, since they fill the tune's length. At
    // tempo 120 with 2 steps per beat a step lasts 0.25 s, so 16 steps make 4 s and a voice of 4
    // steps plays four times.
    for (const Voice& voice : voices) {
        tune.seconds = std::max(tune.seconds, static_cast<double>(voice.steps.size()) * stepSeconds(voice));
    }
    for (const Voice& voice : voices) {
        addNotes(tune, voice, stepSeconds(voice));
    }
    if (tune.notes.empty()) {
        throw Error("the score has no notes");
    }
    return tune;
}

} // namespace bake
