// A text. It never leaves its box: a text that is too wide, or too high once wrapped, shrinks, down to MIN_FONT_SIZE,
// and then ends in an ellipsis. What its bitmap font cannot spell is shown in the system's font.
#pragma once

#include "runtime/display/BitmapFont.hpp"
#include "runtime/display/QuadBatch.hpp"
#include "runtime/ui/Control.hpp"

#include <functional>

namespace rt::ui {

class SystemText;

struct LabelStyle {
    std::shared_ptr<const BitmapFont> font; ///< null for the system's font
    double size = 20;
    Color color = WHITE;
    Align align = Align::Left;
    bool kerning = true;
    bool wordWrap = false;

    friend bool operator==(const LabelStyle&, const LabelStyle&) = default;
};

class Label : public Control {
public:
    static constexpr double MIN_FONT_SIZE = 18;

    Label();

    [[nodiscard]] const std::string& text() const { return mText; }
    void setText(std::string text) { change(mText, std::move(text)); }
    [[nodiscard]] const LabelStyle& style() const { return mStyle; }
    void setStyle(LabelStyle style) { change(mStyle, std::move(style)); }

    /// What the last validation made of the text to fit it.
    [[nodiscard]] const std::string& shownText() const { return mShownText; }
    [[nodiscard]] double shownSize() const { return mShownSize; }

    /// Sets its glyphs again where their font has been given the pixels of another density.
    void render(DrawList& list, const RenderState& state) const override;

protected:
    void draw() override;

private:
    [[nodiscard]] TextFormat format(double width = 0) const;
    [[nodiscard]] Point extentOf(const std::string& text, double width = 0) const;
    [[nodiscard]] std::string shortened(const std::string& text,
                                        const std::function<bool(const std::string&)>& fits) const;
    void fit(Point room);
    void fitWrapped(Point room);
    Point typeset(double width);

    std::string mText;
    LabelStyle mStyle;
    std::string mShownText;
    double mShownSize = 0;
    bool mUsesBitmapFont = false;
    double mTypesetWidth = 0;
    std::shared_ptr<QuadBatch> mGlyphs;
    std::shared_ptr<SystemText> mSystemText;
};

} // namespace rt::ui
