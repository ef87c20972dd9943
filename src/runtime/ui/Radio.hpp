// A radio button: a check that a tap can only select. Those in one toggle group exclude each other.
#pragma once

#include "runtime/ui/Check.hpp"
#include "runtime/ui/ToggleGroup.hpp"

namespace rt::ui {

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
