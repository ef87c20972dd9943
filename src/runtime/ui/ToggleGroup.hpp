// Radio buttons that exclude each other: selecting one unselects the one selected before.
#pragma once

#include "runtime/core/EventDispatcher.hpp"

namespace rt::ui {

class Radio;

/// Dispatches Event::CHANGE when another of its radio buttons is selected.
class ToggleGroup : public EventDispatcher {
public:
    void addItem(Radio& radio);

private:
    friend class Radio;
    void select(Radio& radio);

    Weak<Radio> mSelected;
};

} // namespace rt::ui
