// An element that wraps one control of the UI kit. It listens to the control only between add() and remove(), keeps
// it centred on its origin, and passes actions on to its screen.
#pragma once

#include "engine/Menu2D/MenuAsset2D.hpp"
#include "runtime/ui/Control.hpp"

namespace engine {

class MenuControl2D : public MenuAsset2D {
public:
    using MenuAsset2D::MenuAsset2D;

    void add() override;
    void remove() override;
    void validate() override;
    /// Puts the control's pivot at half the element's own size, and places the element.
    virtual void onResize();
    /// The control's own size: a sliced background, where there is one, has the same and is centred by itself.
    [[nodiscard]] rt::Point ownSize() const override;

protected:
    /// Ends create(): attaches the control, lays it out, places the element and starts listening.
    void adopt(std::shared_ptr<rt::ui::Control> control);
    /// Subclasses add their own listeners, with themselves as the owner.
    virtual void listen();
    void sendAction(const std::string& action, rt::Event& event);

    std::shared_ptr<rt::ui::Control> mControl; ///< null before create()
};

} // namespace engine
