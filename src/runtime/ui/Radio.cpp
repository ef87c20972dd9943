#include "runtime/ui/Radio.hpp"

namespace rt::ui {

void ToggleGroup::addItem(Radio& radio) {
    radio.mGroup = this;
    if (radio.isSelected())
        select(radio);
}

void ToggleGroup::select(Radio& radio) {
    const auto kept = keepAlive();
    Radio* before = std::exchange(mSelected, &radio).get();
    if (before == &radio)
        return;
    if (before)
        before->setSelected(false);
    dispatchEventWith(Event::CHANGE);
}

void Radio::setSelected(bool selected) {
    const auto kept = keepAlive();
    Check::setSelected(selected);
    if (mGroup && isSelected())
        mGroup->select(*this);
}

void Radio::trigger() {
    dispatchEventWith(Event::TRIGGERED);
    setSelected(true);
}

} // namespace rt::ui
