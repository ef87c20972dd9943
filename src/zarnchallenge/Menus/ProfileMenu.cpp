/*
 * Shows the user's name, record and large picture, and passes name changes to the controller. The
 * field is always filled from the controller's user and written back through renameUser, on "done"
 * and again in remove. The picture may arrive after the screen is up, so add listens for it and
 * also tries at once.
 */
#include "zarnchallenge/Menus/ProfileMenu.hpp"

#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/Friends.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeAds.hpp"

#include <fmt/core.h>

namespace zarn {

ProfileMenu::ProfileMenu(rt::Sprite* parent, rt::AssetManager* assets) : ZarnMenu(parent, assets) {
    loadScreen("ProfileMenu");
    onAction("done", [this] {
        // Saving goes first, because showEdit overwrites the field with the name the controller
        // holds and would discard what was typed.
        updateName();
        showEdit();
    });
    onAction("edit", [this] { showEdit(); });
    onAction("settings", [] { controller().showSettings(); });
    // These tokens get silent handlers that do nothing, so they count as handled and make no
    // click.
    for (const char* ignored : {"email", "help"})
        onAction(
            ignored, [] {}, Click::Silent);
}

void ProfileMenu::add() {
    ZarnMenu::add();
    showEdit();
    setText("name", controller().mUser().name());

    // Before the login's reply these are zeros, as in the menu file.
    const WinRecord& record = controller().recordData();
    setText("wins", fmt::format("Wins: {}", record.wins));
    setText("loses", fmt::format("Losses: {}", record.losses));
    setText("ties", fmt::format("Ties: {}", record.ties));

    if (FriendInfo* const player = Friends::getInstance().mPlayer) {
        player->addEventListener(FriendInfo::FRIEND_UPDATE_LARGE, this, &ProfileMenu::friendUpdated);
        // The picture may already be there, in which case no further event need come; hence the
        // direct call after registering.
        friendUpdated();
    }
}

void ProfileMenu::remove() {
    // The field is read before the base class takes the screen down.
    updateName();
    ZarnMenu::remove();
    ZarnChallengeAds::getInstance().showChartBoostInterstitial("profile");
}

void ProfileMenu::showEdit() {
    show("nameinput");
    setText("nameinput", controller().mUser().name());
}

void ProfileMenu::updateName() {
    // Without a field in the menu file there is no text to read, and the name stays as it is.
    if (find("nameinput"))
        controller().renameUser(textOf("nameinput"));
}

void ProfileMenu::friendUpdated() {
    FriendInfo* const player = Friends::getInstance().mPlayer;
    // While there is no picture the listener stays registered for a later event. Once one is
    // shown, it is removed.
    if (const auto picture = player->largeTexture()) {
        setImage("image", picture);
        player->removeEventListener(FriendInfo::FRIEND_UPDATE_LARGE, this);
    }
}

} // namespace zarn
