// <radiogroup>: a group in which selecting one radio unselects the one before. It sends no actions of its own.
#pragma once

#include "engine/Menu2D/MenuGroup2D.hpp"
#include "runtime/ui/ToggleGroup.hpp"

namespace engine {

class MenuRadioGroup2D : public MenuGroup2D {
public:
    using MenuGroup2D::MenuGroup2D;

    rt::ui::ToggleGroup mRadioGroup;
};

} // namespace engine
