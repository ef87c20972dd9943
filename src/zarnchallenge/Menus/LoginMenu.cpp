/*
 * Switches one screen between login buttons, progress, email entry and failure by showing and
 * hiding its groups. Button actions start a login elsewhere, and the display methods are then
 * called to show how it goes. displayLogin() is the way back to a known state, since it restores
 * "menu" and clears the other panels.
 */
#include "zarnchallenge/Menus/LoginMenu.hpp"

#include "engine/Menu2D/MenuTextInput2D.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeFacebook.hpp"

namespace zarn {

LoginMenu::LoginMenu(rt::Sprite* parent, rt::AssetManager* assets) : ZarnMenu(parent, assets) {
    loadScreen("LoginMenu");
    onAction("guest", [] { controller().doGuestLogin(); });
    onAction("facebook", [] { ZarnChallengeFacebook::getInstance().doFacebookLogin(); });
    onAction("email", [this] { displayEmailBox(); });
    onAction(
        "emailenter", [this] { controller().doEmailLogin(textOf("input")); }, Click::Silent);
}

void LoginMenu::showMenu(bool visible) {
    show("menu", visible);
    setText("version", "Version: " + controller().version());
}

void LoginMenu::displayLogin(bool display) {
    show("menu");
    show("buttons", display);
    show("connecting", !display);
    hide({"failed", "email enter", "email confirmation", "network"});
}

// Unlike displayLogin(false), this leaves "menu" as it is and also detaches the email box.
void LoginMenu::displayConnecting() {
    hide({"buttons", "failed"});
    show("connecting");
    detachEmailBox();
}

void LoginMenu::showConnectionFailed() {
    hide({"menu", "connecting", "network"});
    show("failed");
    // The failure panel hides "menu", and the delayed displayLogin() brings it back with the
    // buttons.
    rt::Clock::get().after(FAILURE_SECONDS, this, [this] { displayLogin(); });
}

void LoginMenu::showEmailConfirmation() {
    detachEmailBox();
    show("email confirmation");
}

void LoginMenu::displayEmailBox() {
    hide("buttons");
    show("email enter");
    // Showing the group is not enough: detachEmailBox() may have removed the box, so it is added
    // again.
    if (auto* box = find("email enter"))
        box->add();
    if (auto* input = find<engine::MenuTextInput2D>("input")) {
        // With no email on record, the field keeps what it holds.
        if (const std::string& email = controller().mUser().email(); !email.empty())
            input->setText(email);
        input->setFocus();
    }
}

void LoginMenu::displayNetworkIssue() {
    // The buttons stand in "menu", which a failure hides.
    displayLogin();
    show("network");
}

void LoginMenu::advanceTime(double seconds) {
    if (isConnecting())
        spin("connecting/spinner", seconds);
}

void LoginMenu::detachEmailBox() {
    if (auto* box = find("email enter"))
        box->remove();
}

} // namespace zarn
