/*
 * Turns a recipe and a typeface into a sheet of glyphs and an XML description of it. Each glyph is
 * first drawn at the recipe's size to find its box, then cropped from that drawing or from a
 * second one made at the wanted scale. The crops are packed, and the metrics are written from the
 * boxes of the first drawing, so they do not depend on the scale. Characters, glyphs, boxes and
 * blank flags share one index, and their order must stay the same throughout.
 */
#include "bake/BitmapFont.hpp"

#include "bake/Canvas.hpp"
#include "bake/Sheet.hpp"
#include "bake/Typeface.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <cmath>

namespace bake {
namespace {

// Drawn by traceStandIn() and not taken from the typeface, so it is there even if the face lacks
// it.
constexpr char32_t STAND_IN = U'\uFFFD';
constexpr double STAND_IN_ADVANCE_EM = 0.62;
// These all lie beyond U+017F, where the loop in charactersOf() ends, so no character is listed
// twice.
constexpr std::u32string_view PUNCTUATION = U"ȘșȚț–—‘’‚“”„•…‹›€™−";
constexpr int CLEAR_MARGIN_PIXELS = 4;
/// Finer kerning than this is invisible, and would double the size of the file.
constexpr double MIN_KERNING_EM = 0.02;

std::u32string charactersOf(const Typeface& face) {
    std::u32string characters(PUNCTUATION);
    for (char32_t character = U' '; character <= U'ſ'; ++character) {
        // Skips the control characters from U+007F to U+009F.
        if (character <= U'~' || character >= U'\u00A0') {
            characters.push_back(character);
        }
    }
    std::erase_if(characters, [&](char32_t character) { return !face.has(character); });
    return characters;
}

/// A hollow box as tall as a capital.
void traceStandIn(cairo_t* context, double em, double height) {
    const double wall = 0.1 * em;
    const double left = 0.07 * em;
    const double width = STAND_IN_ADVANCE_EM * em - 2 * left;
    cairo_rectangle(context, left, -height, width, height);
    // The negative width runs this rectangle the other way round, so cairo's default winding rule
    // leaves it empty. With an em of 50 the box spans 3.5 to 27.5 and the hole 22.5 back to 8.5,
    // which makes walls of 5.
    cairo_rectangle(context, left + width - wall, wall - height, 2 * wall - width, height - 2 * wall);
}

/// Draws with the pen one em from the left edge and two from the top, at `scale` pixels to a pixel of the recipe.
Image drawGlyph(const Typeface& face, const FontRecipe& recipe, char32_t character, double scale) {
    const int side = static_cast<int>(std::ceil(3 * recipe.size * scale));
    const Canvas canvas(side, side);
    cairo_t* context = canvas.context();
    const auto traceAt = [&](double drop) {
        // Starts from a clean matrix, or the scale would pile up with each call. Points already in
        // the path stay where they were put.
        cairo_identity_matrix(context);
        cairo_scale(context, scale, scale);
        // Half the tracking goes before the glyph; the advance includes all of it, so the other
        // half follows.
        cairo_translate(context, recipe.size + recipe.tracking / 2, 2 * recipe.size + drop);
        if (character == STAND_IN) {
            traceStandIn(context, recipe.size, face.capHeight());
        } else {
            face.trace(character, context);
        }
    };

    if (recipe.outline > 0) {
        // The colour is 0xRRGGBB: for 0xFF8000 the shifts 16, 8 and 0 give 1, about 0.5 and 0.
        const auto channel = [&](unsigned shift) { return ((recipe.outlineColour >> shift) & 0xFFU) / 255.0; };
        cairo_set_source_rgb(context, channel(16), channel(8), channel(0));
        // A stroke is centred on its path, so an outline of 3 needs a line of 6 to reach 3 beyond
        // the edge.
        cairo_set_line_width(context, 2 * recipe.outline);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        // Gathers three copies in one path; a drop of 4 puts them at 0, 2 and 4.
        for (const double drop : {0.0, recipe.drop / 2, recipe.drop}) {
            traceAt(drop);
        }
        // Keeps the path for the fill, which closes the insides of the copies. That fill then
        // clears it, ready for the white glyph on top.
        cairo_stroke_preserve(context);
        cairo_fill(context);
    }
    cairo_set_source_rgb(context, 1, 1, 1);
    traceAt(0);
    cairo_fill(context);
    return canvas.toImage();
}

std::string describeKerning(const Typeface& face, const std::u32string& characters, int size) {
    std::string xml;
    for (const char32_t first : characters) {
        for (const char32_t second : characters) {
            // At size 50 the limit is 1 pixel: 0.9 is left out, and -1.4 is written as -1.
            if (const double amount = face.kerning(first, second); std::abs(amount) >= MIN_KERNING_EM * size) {
                xml += fmt::format("<kerning first=\"{}\" second=\"{}\" amount=\"{}\"/>\n", std::uint32_t{first},
                                   std::uint32_t{second}, std::lround(amount));
            }
        }
    }
    return xml;
}

} // namespace

FontRecipe FontRecipe::read(const fs::path& path) {
    pugi::xml_document document;
    // A file that cannot be loaded gives no <font>, so its numbers read as 0 and the check below
    // throws.
    document.load_file(path.c_str());
    const auto font = document.child("font");
    FontRecipe recipe{path.stem().string(),
                      font.attribute("file").value(),
                      font.attribute("size").as_int(),
                      font.attribute("lineheight").as_int(),
                      font.attribute("tracking").as_double(),
                      font.attribute("outline").as_double(),
                      font.attribute("drop").as_double(),
                      font.attribute("outlinecolor").as_uint()};
    if (recipe.size <= 0 || recipe.lineHeight <= 0) {
        throw Error(path.string() + ": expected a <font> with a file, a size and a lineheight");
    }
    return recipe;
}

Files bakeFont(const std::string& folder, const FontRecipe& recipe, const std::string& suffix, double scale) {
    const Typeface face(recipe.file, recipe.size);
    const std::u32string letters = charactersOf(face);
    const std::u32string characters = letters + STAND_IN;

    // The boxes are found at the recipe's size and cut at even pixels, so that at half the size they are whole.
    std::vector<Image> glyphs;
    std::vector<Box> inks;
    std::vector<bool> blanks;
    for (const char32_t character : characters) {
        const Image full = drawGlyph(face, recipe, character, 1);
        const Box ink = full.inkBounds(CLEAR_MARGIN_PIXELS);
        // inkBounds() gives one pixel for an empty picture; with the margin added, a box around
        // real ink is larger.
        blanks.push_back(ink.width == 1 && ink.height == 1);
        const int left = ink.x & ~1;
        const int top = ink.y & ~1;
        // Ink from 37 to 57 widens to 36 to 58, which halves to 18 and 29.
        const Box even{left, top, std::min(full.width(), (ink.x + ink.width + 1) & ~1) - left,
                       std::min(full.height(), (ink.y + ink.height + 1) & ~1) - top};
        inks.push_back(even);
        if (scale == 1) {
            glyphs.push_back(full.cropped(even));
            continue;
        }
        const auto pixels = [scale](int length) { return static_cast<int>(std::lround(length * scale)); };
        // Draws the glyph again at the wanted scale, so its edges are not those of a resized
        // picture.
        glyphs.push_back(drawGlyph(face, recipe, character, scale)
                             .cropped({pixels(even.x), pixels(even.y), pixels(even.width), pixels(even.height)}));
    }
    const Sheet sheet = pack(glyphs);

    // The capitals sit in the middle of the line, so a line centred by its height looks centred.
    const auto base = static_cast<int>(std::lround((recipe.lineHeight + face.capHeight() - recipe.drop / 2) / 2));
    const std::string name = recipe.name + suffix;
    auto xml = fmt::format("<font>\n<info face=\"{0}\" size=\"{1}\"/>\n<common lineHeight=\"{2}\" base=\"{3}\"/>\n"
                           "<pages><page id=\"0\" file=\"{4}.png\" scale=\"{5}\"/></pages>\n<chars>\n",
                           recipe.name, recipe.size, recipe.lineHeight, base, name, scale);
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const char32_t character = characters[index];
        const Box& region = sheet.regions[index];
        const bool blank = blanks[index];
        const double advance = character == STAND_IN ? STAND_IN_ADVANCE_EM * recipe.size : face.advance(character);
        // Offsets are taken from the pen, one em in and two down on the canvas. With size 50, base
        // 47 and a box at 52, 60 they are 2 and 7. A blank keeps its place on the sheet, so the
        // indices still match, but is written with no size.
        xml += fmt::format(R"(<char id="{}" x="{}" y="{}" width="{}" height="{}" xoffset="{}" yoffset="{}" )"
                           "xadvance=\"{}\"/>\n",
                           std::uint32_t{character}, region.x, region.y, blank ? 0 : region.width,
                           blank ? 0 : region.height, blank ? 0 : inks[index].x - recipe.size,
                           blank ? 0 : inks[index].y - 2 * recipe.size + base, std::lround(advance + recipe.tracking));
    }
    xml += "</chars>\n<kernings>\n" + describeKerning(face, letters, recipe.size) + "</kernings>\n</font>\n";

    const std::string path = folder + '/' + name;
    return {{path + ".fnt", xml}, {path + ".png", sheet.image.toPng()}};
}

} // namespace bake
