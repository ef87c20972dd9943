// <list>: scrolling rows. The screen gives it the items and the renderer that draws them.
#pragma once

#include "engine/Menu2D/MenuControl2D.hpp"
#include "engine/Menu2D/ScrollBarStyle.hpp"
#include "runtime/ui/List.hpp"

namespace engine {

class MenuList2D : public MenuControl2D {
public:
    using MenuControl2D::MenuControl2D;

    void processXML(const pugi::xml_node& xml) override;
    void create() override;
    void onResize() override;

    /// Whole units.
    [[nodiscard]] double containerWidth() const { return mWidth; }
    [[nodiscard]] double containerHeight() const { return mHeight; }
    void setContainerWidth(double width);
    void setContainerHeight(double height);

    /// These do nothing before create().
    void setItemRender(rt::ui::List::RendererFactory func);
    void addData(rt::ui::ListItems data);
    [[nodiscard]] rt::ui::ListItems getData() const;

    std::shared_ptr<rt::ui::List> mList; ///< null before create()

private:
    [[nodiscard]] rt::ui::List::RendererFactory defaultRenderer() const;
    void applySize();

    int mWidth = 0;
    int mHeight = 0;
    std::string mFontName;
    int mSize = 20;
    std::string mButton;
    rt::Color mBackColor = 0x00FF00;
    bool mShowBack = false;
    bool mHorizontal = false;
    rt::Color mScrollBarColor = 0;
    ScrollBarStyle mScrollBars;
    rt::ui::Padding mPadding = rt::ui::Padding::all(20);
    int mGap = 30;
};

} // namespace engine
