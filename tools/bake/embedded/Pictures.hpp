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

/// An unknown name gives a picture without bytes.
[[nodiscard]] inline Picture picture(std::string_view name) {
    for (const Picture& candidate : pictures()) {
        if (candidate.name == name) {
            return candidate;
        }
    }
    return {};
}

} // namespace embedded
