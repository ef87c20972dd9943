// <button>: sends its action string to its screen when tapped.
#pragma once

#include "engine/Menu2D/ElementLooks.hpp"
#include "engine/Menu2D/MenuControl2D.hpp"
#include "engine/Menu2D/SlicedPicture.hpp"
#include "runtime/ui/Button.hpp"

namespace engine {

class MenuButton2D : public MenuControl2D {
public:
    using MenuControl2D::MenuControl2D;

    void processXML(const pugi::xml_node& xml) override;
    void create() override;
    void add() override;
    void remove() override;

    /// These run and stop the default skin when it is a frame animation.
    void play(bool loop = true);
    void stop();

    /// The default skin's size, whatever the element's scale; 0 without one. The content is centred on it too.
    [[nodiscard]] double width() const override { return ownSize().x; }
    [[nodiscard]] double height() const override { return ownSize().y; }
    [[nodiscard]] rt::Point ownSize() const override;

    [[nodiscard]] const std::string& action() const { return mLook.mAction; }
    /// As shown: after the string table, with its line breaks.
    [[nodiscard]] std::string label() const;
    void setLabel(std::string_view label);

    std::shared_ptr<rt::ui::Button> mButton; ///< null before create()

protected:
    void readAttributes(const pugi::xml_node& xml);
    /// Creates the element around this control.
    void build(std::shared_ptr<rt::ui::Button> button);
    /// A frame animation or a plain picture; null for the empty name.
    [[nodiscard]] rt::ui::Skin makeSkin(const std::string& asset) const;
    void listen() override;
    void triggeredHandler(rt::Event& event);
    void touchHandler(rt::TouchEvent& event);

    ButtonLook mLook;

private:
    [[nodiscard]] rt::ui::Skin makeDefaultSkin() const;
    [[nodiscard]] rt::ui::Button::ContentLayout contentLayout() const;

    std::string mFontName;
    double mSize = 24;
    std::string mIcon;
    std::string mIconAnchor = "l";
    int mIconGap = 0;
    std::string mIconHAlign;
    std::string mIconVAlign;
    int mAnimate = 0;
    double mFPS = 30;
    SlicedPicture mSlices; ///< only nine-slice default skins
    double mWidth = 0;
    double mHeight = 0;
    bool mPlay = false;
    bool mIsHover = false;
};

} // namespace engine
