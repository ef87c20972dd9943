// The first screen: the login buttons, and the panels that say how a login is going. The logins themselves are the
// controller's and the social facade's.
#pragma once

#include "zarnchallenge/Menus/ZarnMenu.hpp"

namespace zarn {

class LoginMenu : public ZarnMenu {
public:
    static constexpr double FAILURE_SECONDS = 1.5;

    LoginMenu(rt::Sprite* parent, rt::AssetManager* assets);

    void showMenu(bool visible);
    /// The buttons, or with false the connecting panel in their place.
    void displayLogin(bool display = true);
    void displayConnecting();
    void hideConnecting() { hide("connecting"); }
    [[nodiscard]] bool isConnecting() const { return isShown("connecting"); }
    /// The buttons come back by themselves.
    void showConnectionFailed();
    void showEmailConfirmation();
    void displayEmailBox();
    void displayNetworkIssue();
    [[nodiscard]] bool showsNetworkIssue() const { return isShown("network"); }

    void advanceTime(double seconds) override;

private:
    void detachEmailBox();
};

} // namespace zarn
