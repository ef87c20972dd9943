// A push button: a skin for each state, an icon and a label. It is as large as its default skin, and keeps its label
// inside; without a skin it is as large as its content. It dispatches Event::TRIGGERED when released over itself.
#pragma once

#include "runtime/display/InputEvents.hpp"
#include "runtime/ui/Label.hpp"
#include "runtime/ui/Skin.hpp"

namespace rt::ui {

class Button : public Control {
public:
    struct ContentLayout {
        Side iconPosition = Side::Left;
        double gap = 0;
        Placement horizontalAlign = Placement::Middle;
        Placement verticalAlign = Placement::Middle;
        Point labelOffset;
    };

    Button();

    [[nodiscard]] const Skin& defaultSkin() const { return mDefaultSkin; }
    void setDefaultSkin(Skin skin);
    /// Without one, a held button sinks and darkens.
    void setDownSkin(Skin skin) { change(mDownSkin, std::move(skin)); }
    void setHoverSkin(Skin skin) { change(mHoverSkin, std::move(skin)); }
    /// For the state of rest alone.
    void setUpSkin(Skin skin) { change(mUpSkin, std::move(skin)); }
    void setDefaultIcon(Skin icon) { change(mDefaultIcon, std::move(icon)); }

    [[nodiscard]] const std::string& label() const { return mLabel->text(); }
    void setLabel(std::string text);
    void setLabelStyle(LabelStyle style);
    void setContentLayout(const ContentLayout& layout);

    [[nodiscard]] bool isDown() const { return mState == State::Down; }
    /// Shows the button as held or as let go, for a control that handles the touches itself.
    void showPressed(bool pressed) { setState(pressed ? State::Down : State::Up); }

    /// The skin and the icon that are showing.
    [[nodiscard]] const Skin& currentSkin() const { return mCurrentSkin; }
    [[nodiscard]] const Skin& currentIcon() const { return mCurrentIcon; }

    [[nodiscard]] DisplayObject* hitTest(Point point) override;

protected:
    void draw() override;
    virtual void trigger();
    /// These take the place of the others while the button is not held; null for none.
    [[nodiscard]] virtual Skin overridingSkin() const { return nullptr; }
    [[nodiscard]] virtual Skin overridingIcon() const { return nullptr; }

private:
    enum class State { Up, Hover, Down };

    void onTouch(TouchEvent& event);
    void release();
    void setState(State state);
    [[nodiscard]] Skin skinForState() const;
    void wear(Skin& current, Skin next, std::size_t index);
    [[nodiscard]] Point measureContent();
    void layoutContent(Point contentSize);
    [[nodiscard]] bool iconIsBeside() const;
    [[nodiscard]] double gap() const;
    void showPressure();

    Skin mDefaultSkin;
    Skin mUpSkin;
    Skin mDownSkin;
    Skin mHoverSkin;
    Skin mDefaultIcon;
    Skin mCurrentSkin;
    Skin mCurrentIcon;
    Point mSkinSize;
    std::shared_ptr<Sprite> mFace;
    std::shared_ptr<Label> mLabel;
    ContentLayout mContentLayout;
    State mState = State::Up;
    std::optional<int> mTouchId;
};

} // namespace rt::ui
