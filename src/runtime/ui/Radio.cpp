#include "runtime/ui/Radio.hpp"

namespace rt::ui {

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
