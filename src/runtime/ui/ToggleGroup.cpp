/*
 * Remembers the selected radio button and unselects it when another takes its place.
 */
#include "runtime/ui/ToggleGroup.hpp"

#include "runtime/ui/Radio.hpp"

namespace rt::ui {

void ToggleGroup::addItem(Radio& radio) {
    radio.mGroup = this;
    if (radio.isSelected())
        select(radio);
}

void ToggleGroup::select(Radio& radio) {
    const auto kept = keepAlive();
    // Stored before the old button is unselected, so selecting the new one again from a listener
    // meanwhile returns early.
    Radio* before = std::exchange(mSelected, &radio).get();
    if (before == &radio)
        return;
    if (before)
        before->setSelected(false);
    dispatchEventWith(Event::CHANGE);
}

} // namespace rt::ui
