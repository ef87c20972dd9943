// The pictures that are compiled into the program, because they are needed before any file is
// loaded or so that they are never missing. Each comes from an SVG in assets/embedded.
#pragma once

#include <span>
#include <string_view>

namespace embedded {

struct Picture {
    std::string_view name;
    std::string_view png; ///< the bytes of a PNG file
    int scale = 1;        ///< pixels per design unit
};

[[nodiscard]] std::span<const Picture> pictures();

/// A picture that is drawn on the stage comes at one pixel a design unit and at two. This gives the one at `scale`,
/// else the nearest above it, else the largest; without a scale, the largest. An unknown name gives a picture without
/// bytes.
[[nodiscard]] inline Picture picture(std::string_view name, int scale = 0) {
    Picture chosen;
    for (const Picture& candidate : pictures()) {
        if (candidate.name != name) {
            continue;
        }
        const bool reaches = scale > 0 && candidate.scale >= scale;
        const bool chosenReaches = scale > 0 && chosen.scale >= scale;
        const bool isBetter = reaches != chosenReaches
                                  ? reaches
                                  : (reaches ? candidate.scale < chosen.scale : candidate.scale > chosen.scale);
        if (chosen.png.empty() || isBetter) {
            chosen = candidate;
        }
    }
    return chosen;
}

} // namespace embedded
