// A button that stays in or out. It dispatches Event::CHANGE whenever that changes, by a tap or from code.
#pragma once

#include "runtime/ui/Button.hpp"

namespace rt::ui {

class ToggleButton : public Button {
public:
    [[nodiscard]] bool isSelected() const { return mSelected; }
    virtual void setSelected(bool selected);

    void setSelectedSkin(Skin skin) { change(mSelectedSkin, std::move(skin)); }
    void setSelectedIcon(Skin icon) { change(mSelectedIcon, std::move(icon)); }

protected:
    void trigger() override;
    [[nodiscard]] Skin overridingSkin() const override { return mSelected ? mSelectedSkin : nullptr; }
    [[nodiscard]] Skin overridingIcon() const override { return mSelected ? mSelectedIcon : nullptr; }

private:
    Skin mSelectedSkin;
    Skin mSelectedIcon;
    bool mSelected = false;
};

} // namespace rt::ui
