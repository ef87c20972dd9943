// <toggle>: a sliding switch that sends one action string when it is switched on and another when it is switched off.
#pragma once

#include "engine/Menu2D/MenuControl2D.hpp"
#include "runtime/ui/ToggleSwitch.hpp"

namespace engine {

class MenuToggleSwitch2D : public MenuControl2D {
public:
    using MenuControl2D::MenuControl2D;

    void processXML(const pugi::xml_node& xml) override;
    void create() override;
    void onResize() override;

    [[nodiscard]] bool selected() const { return mToggle && mToggle->isSelected(); }
    /// A new value sends its action, as a tap does. Nothing before create().
    void setSelected(bool selected);

    std::shared_ptr<rt::ui::ToggleSwitch> mToggle; ///< null before create()

protected:
    void listen() override;

private:
    void dressTrack();

    std::string mActionOn;
    std::string mActionOff;
    int mWidth = 0;
    int mHeight = 0;
    std::string mTextureOn;
    std::string mTextureOff;
    std::string mBackTexture;
    std::string mTextOn = "On";
    std::string mTextOff = "Off";
    std::string mFontName;
    int mSize = 20;
    rt::ui::Padding mPadding;
    bool mScale9 = false;
    bool mScale3 = false;
    rt::Rect m9SliceRect;
    rt::Point m3Slice;
};

} // namespace engine
