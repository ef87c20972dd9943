// <style> and <textstyle>: named values that later elements take over. A style is never shown.
#pragma once

#include "engine/Menu2D/ElementLooks.hpp"
#include "engine/Menu2D/MenuAsset2D.hpp"

namespace engine {

class MenuStyle2D : public MenuAsset2D {
public:
    using MenuAsset2D::MenuAsset2D;

    void processXML(const pugi::xml_node& xml) override;

    TextLook mText;
    ButtonLook mButton;
};

} // namespace engine
