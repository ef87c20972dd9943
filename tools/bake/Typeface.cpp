/*
 * Measures and outlines single characters of a font file through HarfBuzz, and hands the outlines
 * to cairo. HarfBuzz answers in font units, which each method turns into pixels with one factor
 * set in the constructor. Characters are looked up by glyphOf(), where glyph 0 stands for one that
 * the font lacks.
 */
#include "bake/Typeface.hpp"

#include <array>

namespace bake {
namespace {

hb_font_t* open(const fs::path& file) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (blob == nullptr) {
        throw Error("cannot read the font " + file.string());
    }
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(face);
    // The font holds its own reference to the face, and the face to the blob, so these only drop
    // ours. The caller has to destroy the font.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

/// Adapts a cairo path call to the arguments with which HarfBuzz calls back.
template <auto STEP, typename... Coordinates>
void forward(hb_draw_funcs_t* /*pen*/, void* context, hb_draw_state_t* /*state*/, Coordinates... coordinates,
             void* /*user*/) {
    // The context is the cairo_t that trace() passes along with the pen.
    STEP(static_cast<cairo_t*>(context), static_cast<double>(coordinates)...);
}

} // namespace

// At 32 pixels and 1000 units per em the factor is 0.032, so an advance of 500 units is 16 pixels.
// It reads mFont, which must therefore be declared first in the class.
Typeface::Typeface(const fs::path& file, int sizePixels)
    : mFont(open(file), &hb_font_destroy),
      mPixelsPerUnit(static_cast<double>(sizePixels) / hb_face_get_upem(hb_font_get_face(mFont.get()))) {}

hb_codepoint_t Typeface::glyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(mFont.get(), character, &glyph);
    return glyph;
}

bool Typeface::has(char32_t character) const {
    return glyphOf(character) != 0;
}

double Typeface::advance(char32_t character) const {
    return hb_font_get_glyph_h_advance(mFont.get(), glyphOf(character)) * mPixelsPerUnit;
}

// The top of the H above the baseline, as its flat top has no overshoot.
double Typeface::capHeight() const {
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(mFont.get(), glyphOf(U'H'), &extents);
    return extents.y_bearing * mPixelsPerUnit;
}

// Shapes the two characters together and takes the difference to the first one's plain advance:
// 460 units instead of 500, at 0.032 pixels per unit, gives -1.28.
double Typeface::kerning(char32_t first, char32_t second) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), &hb_buffer_destroy);
    const std::array<hb_codepoint_t, 2> pair{first, second};
    hb_buffer_add_codepoints(buffer.get(), pair.data(), 2, 0, 2);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(mFont.get(), buffer.get(), nullptr, 0);

    // A pair that the font would join or replace is drawn letter by letter, unkerned.
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // After shaping, `codepoint` holds a glyph index and no longer a character.
    if (count != 2 || glyphs->codepoint != glyphOf(first)) {
        return 0;
    }
    return hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance * mPixelsPerUnit - advance(first);
}

// Adds the outline to the context's current path, and leaves filling or stroking to the caller.
// Quadratic curves need no callback, as HarfBuzz turns them into cubic ones.
void Typeface::trace(char32_t character, cairo_t* context) const {
    const std::unique_ptr<hb_draw_funcs_t, decltype(&hb_draw_funcs_destroy)> pen(hb_draw_funcs_create(),
                                                                                 &hb_draw_funcs_destroy);
    hb_draw_funcs_set_move_to_func(pen.get(), forward<cairo_move_to, float, float>, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(pen.get(), forward<cairo_line_to, float, float>, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(pen.get(), forward<cairo_curve_to, float, float, float, float, float, float>,
                                    nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(pen.get(), forward<cairo_close_path>, nullptr, nullptr);

    cairo_save(context);
    // Font outlines have y pointing up, cairo has it pointing down.
    cairo_scale(context, mPixelsPerUnit, -mPixelsPerUnit);
    hb_font_get_glyph_shape(mFont.get(), glyphOf(character), pen.get(), context);
    // Undoes only the scale: the path is not part of the saved state, so the outline stays.
    cairo_restore(context);
}

} // namespace bake
