// An installed font at one size: outlines, advances and kerning, all in pixels.
#pragma once

#include "bake/Files.hpp"

#include <cairo.h>
#include <hb.h>

#include <memory>

namespace bake {

class Typeface {
public:
    Typeface(const fs::path& file, int sizePixels);

    [[nodiscard]] bool has(char32_t character) const;
    [[nodiscard]] double advance(char32_t character) const;
    [[nodiscard]] double kerning(char32_t first, char32_t second) const;
    [[nodiscard]] double capHeight() const;

    /// Adds the outline to the context's path, with the pen at the origin.
    void trace(char32_t character, cairo_t* context) const;

private:
    [[nodiscard]] hb_codepoint_t glyphOf(char32_t character) const;

    std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> mFont;
    double mPixelsPerUnit;
};

} // namespace bake
