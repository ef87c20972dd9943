// <group>: a panel of elements that is shown and hidden as one. Its children are placed from its origin.
#pragma once

#include "engine/Menu2D/MenuContainer2D.hpp"

namespace engine {

class MenuGroup2D : public MenuContainer2D {
public:
    using MenuContainer2D::MenuContainer2D;

    void create() override;
    /// Showing creates the children if need be and brings the group to the front; hiding takes it off the display list.
    void setVisible(bool visible) override;
    /// Creates the elements, and everything in the groups among them.
    static void loadAssets(const Assets& assets);
    void add() override;
    void validate() override;
    void remove() override;
    void updatePos() override;

    bool mIsCreated = false; ///< the children have been created

private:
    void createSubtree();
};

} // namespace engine
