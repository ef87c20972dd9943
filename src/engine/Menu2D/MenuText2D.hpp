// <text>: a label, with a drop shadow if wanted. Its position is its left edge, centre or right edge, and always its
// vertical middle. With a `width` it never runs wider than that. It takes no touches.
#pragma once

#include "engine/Menu2D/ElementLooks.hpp"
#include "engine/Menu2D/MenuControl2D.hpp"
#include "runtime/ui/Label.hpp"

namespace engine {

class MenuText2D : public MenuControl2D {
public:
    using MenuControl2D::MenuControl2D;

    void processXML(const pugi::xml_node& xml) override;

    [[nodiscard]] const std::string& text() const { return mText; }
    /// A backslash followed by "n" becomes a line break. It may be called before create().
    void setText(std::string_view value);
    /// Recolours the text, but not its shadow.
    void setColor(rt::Color color);

    void create() override;
    void add() override;
    void remove() override;
    void validate() override;
    void onResize() override;

    /// Always 0: the anchor works through the label's pivot.
    [[nodiscard]] double width() const override { return 0; }
    [[nodiscard]] double height() const override { return 0; }

    std::shared_ptr<rt::ui::Label> mLabel;     ///< null before create()
    std::shared_ptr<rt::ui::Label> mDropLabel; ///< null without a shadow; its display name is "shadow"

private:
    [[nodiscard]] std::shared_ptr<rt::ui::Label> makeLabel(const rt::ui::LabelStyle& style) const;

    std::string mText;
    TextLook mLook;
    bool mEmbedFont = false;
    bool mIsHTML = false;
};

} // namespace engine
