// A check box: a toggle button that shows its state by its icon.
#pragma once

#include "runtime/ui/ToggleButton.hpp"

namespace rt::ui {

class Check : public ToggleButton {
public:
    Check() : Check(10) {}

protected:
    explicit Check(double cornerRadius) {
        setDefaultIcon(plainSkin({BOX_SIDE, BOX_SIDE}, PLAIN_LIGHT, cornerRadius));
        setSelectedIcon(plainMark(BOX_SIDE, PLAIN_LIGHT, PLAIN_SELECTED, cornerRadius));
    }

    static constexpr double BOX_SIDE = 48;
};

} // namespace rt::ui
