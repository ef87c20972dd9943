// A score, read from the text notation that assets/sounds/music.tune explains.
#pragma once

#include <string>
#include <vector>

namespace bake {

struct Note {
    std::string instrument;
    double volume = 0;
    double hertz = 0; ///< zero for a drum
    double startSeconds = 0;
    double heldSeconds = 0;
};

struct Tune {
    std::vector<Note> notes;
    double seconds = 0;
    double peak = 0.5; ///< the loudest sample, where 1 is full scale
    bool loops = false;

    [[nodiscard]] static Tune parse(const std::string& score);
};

} // namespace bake
