/*
 * Measures and draws single lines with SDL_ttf, using one shared font per style that is opened at
 * first need. Each operation goes through face(), which sets that font to the size asked for, so a
 * font must be fetched anew before each use. Without the font, text measures 0 and renders as an
 * empty bitmap.
 */
#include "runtime/display/SystemFont.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/Surface.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <utility>

namespace rt {
namespace {

constexpr const char* FONT_FOLDERS[] = {"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/liberation",
                                        "/usr/share/fonts/liberation-sans", "/usr/share/fonts/liberation"};
// The order matches the index made in face(): 1 for bold plus 2 for italic, so both together give
// 3.
constexpr std::array STYLES{"Regular", "Bold", "Italic", "BoldItalic"};
constexpr int MAX_SIZE_PIXELS = 512;

TTF_Font* openStyle(const char* style) {
    // SDL_ttf is started on demand. Size 1 is a placeholder until face() sets the real one.
    if (TTF_WasInit() || TTF_Init() == 0)
        for (const char* folder : FONT_FOLDERS)
            if (TTF_Font* font = TTF_OpenFont(fmt::format("{}/LiberationSans-{}.ttf", folder, style).c_str(), 1))
                return font;
    log::warning("The font Liberation Sans {} is not installed", style);
    return nullptr;
}

/// One face for each style, kept open and set to the size asked for.
TTF_Font* face(const SystemFont& font) {
    struct Face {
        // No value means not tried yet; a null pointer means tried and not found. A missing font
        // is thus searched for and warned about once per style.
        std::optional<TTF_Font*> font;
        int size = 0;
    };
    static std::array<Face, STYLES.size()> faces;

    const std::size_t style = (font.bold ? 1 : 0) + (font.italic ? 2 : 0);
    Face& face = faces[style];
    if (!face.font)
        face.font = openStyle(STYLES[style]);
    const int size = std::clamp(font.size, 1, MAX_SIZE_PIXELS);
    // Resizes only when the size differs from the last one used, and never touches a font that
    // failed to open.
    if (*face.font && std::exchange(face.size, size) != size)
        TTF_SetFontSize(*face.font, size);
    return *face.font;
}

std::string cleaned(std::string_view line) {
    return encodeUtf8(decodeUtf8(line));
}

} // namespace

int SystemFont::lineHeight() const {
    TTF_Font* font = face(*this);
    // Falls back to the nominal size, so layout still gets a line height without the font.
    return font ? TTF_FontHeight(font) : size;
}

int SystemFont::measure(std::string_view line) const {
    int width = 0;
    if (TTF_Font* font = face(*this))
        TTF_SizeUTF8(font, cleaned(line).c_str(), &width, nullptr);
    return width;
}

Bitmap SystemFont::render(std::string_view line, Color color) const {
    const int width = measure(line);
    // A positive width also proves that the font is open, so face() below does not give null.
    if (width <= 0 || width > Bitmap::MAX_SIDE)
        return {};
    // The colour's top byte is ignored: 0x336699 gives red 0x33, green 0x66 and blue 0x99, fully
    // opaque.
    const SDL_Color ink{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color),
                        0xFF};
    return toBitmap(Surface(TTF_RenderUTF8_Blended(face(*this), cleaned(line).c_str(), ink))).value_or(Bitmap());
}

} // namespace rt
