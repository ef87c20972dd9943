// <radio>: a check that a tap can only select. Those directly inside one radio group exclude each other.
#pragma once

#include "engine/Menu2D/MenuCheck2D.hpp"
#include "runtime/ui/Radio.hpp"

namespace engine {

class MenuRadio2D : public MenuCheck2D {
public:
    using MenuCheck2D::MenuCheck2D;

    void processXML(const pugi::xml_node& xml) override { readAttributes(xml, "image", "imageselected"); }
    void create() override;

    std::shared_ptr<rt::ui::Radio> mRadio; ///< null before create()
};

} // namespace engine
