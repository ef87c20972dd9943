/*
 * Each trigger flips the selection through setSelected(), which dispatches only when the state
 * really changes.
 */
#include "runtime/ui/ToggleButton.hpp"

namespace rt::ui {

void ToggleButton::setSelected(bool selected) {
    if (change(mSelected, selected))
        dispatchEventWith(Event::CHANGE);
}

void ToggleButton::trigger() {
    Button::trigger();
    setSelected(!mSelected);
}

} // namespace rt::ui
