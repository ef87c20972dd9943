// Text in the system's own sans-serif font, drawn into bitmaps: for typed text and for what the bitmap fonts cannot
// show.
#pragma once

#include "runtime/display/Bitmap.hpp"

#include <string_view>

namespace rt {

struct SystemFont {
    int size = 20; ///< in pixels
    bool bold = false;
    bool italic = false;

    [[nodiscard]] int lineHeight() const;
    /// The width of one line of UTF-8 text.
    [[nodiscard]] int measure(std::string_view line) const;
    /// One line on a transparent ground. Empty when the text is, or when the font is not installed.
    [[nodiscard]] Bitmap render(std::string_view line, Color color) const;
};

} // namespace rt
