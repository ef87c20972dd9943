// An element whose control is there only while the element is added and shown. Hidden or removed, the control leaves
// the element, stops listening and takes no input: a hidden field keeps no focus, and a hidden picker sends nothing.
#pragma once

#include "engine/Menu2D/MenuControl2D.hpp"

namespace engine {

class MenuShownControl2D : public MenuControl2D {
public:
    using MenuControl2D::MenuControl2D;

    void add() override;
    void remove() override;
    void setVisible(bool visible) override;

protected:
    /// Ends create(), with the control away until the element is added.
    void adopt(std::shared_ptr<rt::ui::Control> control);

private:
    void connect(bool connected);
};

} // namespace engine
