// <togglebutton>: a button that stays in or out. It sends its action string when it is tapped, and again when its
// state changes.
#pragma once

#include "engine/Menu2D/MenuButton2D.hpp"
#include "runtime/ui/ToggleButton.hpp"

namespace engine {

class MenuToggleButton2D : public MenuButton2D {
public:
    using MenuButton2D::MenuButton2D;

    void processXML(const pugi::xml_node& xml) override;
    void create() override;

    [[nodiscard]] bool selected() const { return mToggleButton && mToggleButton->isSelected(); }
    /// Nothing before create().
    void setSelected(bool selected);

    std::shared_ptr<rt::ui::ToggleButton> mToggleButton; ///< null before create()

protected:
    void listen() override;

private:
    std::string mAssetOn;
};

} // namespace engine
