// <scrolltext>: a long text, plain or HTML, that scrolls on a coloured ground. There is one system font, so `font` and
// `embed` make no difference.
#pragma once

#include "engine/Menu2D/MenuControl2D.hpp"
#include "engine/Menu2D/ScrollBarStyle.hpp"
#include "runtime/ui/ScrollText.hpp"

namespace engine {

class MenuScrollText2D : public MenuControl2D {
public:
    using MenuControl2D::MenuControl2D;

    void processXML(const pugi::xml_node& xml) override;
    void create() override;

    [[nodiscard]] const std::string& text() const { return mText; }
    /// A backslash followed by "n" becomes a line break. It may be called before create().
    void setText(std::string_view value);

    std::shared_ptr<rt::ui::ScrollText> mScrollText; ///< null before create()

private:
    void showText();

    std::string mText;
    rt::Color mBackColor = 0x00FF00;
    int mSize = 20;
    bool mHtmlText = false;
    std::string mTextAnchor = "c";
    int mWidth = 0;
    int mHeight = 0;
    ScrollBarStyle mScrollBars;
    rt::ui::Padding mPadding = rt::ui::Padding::all(20);
};

} // namespace engine
