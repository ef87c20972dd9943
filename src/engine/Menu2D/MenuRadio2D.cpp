#include "engine/Menu2D/MenuRadio2D.hpp"

#include "engine/Menu2D/MenuRadioGroup2D.hpp"

namespace engine {

void MenuRadio2D::create() {
    mRadio = std::make_shared<rt::ui::Radio>();
    build(mRadio);
    if (auto* group = dynamic_cast<MenuRadioGroup2D*>(mParent.get()))
        group->mRadioGroup.addItem(*mRadio);
}

} // namespace engine
