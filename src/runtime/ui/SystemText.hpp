// Text in the system's font, in runs of different styles, broken into lines. Only the lines that come into view are
// ever rasterised.
#pragma once

#include "runtime/display/BitmapFont.hpp"
#include "runtime/display/DisplayObject.hpp"
#include "runtime/display/SystemFont.hpp"

#include <string>
#include <vector>

namespace rt::ui {

struct TextRun {
    std::string text;
    Color color = WHITE;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

class SystemText : public DisplayObject {
public:
    /// Lays the runs out by the format's size, alignment, width and wrapping.
    void setText(const std::vector<TextRun>& runs, const TextFormat& format);

    /// The width of the longest line and the height of all lines. The empty text has one empty line.
    [[nodiscard]] Point extent() const { return mExtent; }

    [[nodiscard]] static double lineHeight(double size);
    [[nodiscard]] static double measure(const TextRun& line, double size);

    [[nodiscard]] Rect boundsUnder(const Matrix& matrix) const override;
    void render(DrawList& list, const RenderState& state) const override;

private:
    struct Piece {
        TextRun run;
        Rect area;
        mutable TexturePtr texture;
    };
    class Typesetter;

    std::vector<TextRun> mRuns;
    TextFormat mFormat;
    std::vector<Piece> mPieces;
    Point mExtent;
};

} // namespace rt::ui
