// A radio button: a check that a tap can only select. Those in one toggle group exclude each other.
#pragma once

#include "runtime/ui/Check.hpp"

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

class Radio : public Check {
public:
    Radio() : Check(BOX_SIDE / 2) {}

    void setSelected(bool selected) override;

protected:
    void trigger() override;

private:
    friend class ToggleGroup;

    Weak<ToggleGroup> mGroup;
};

} // namespace rt::ui
