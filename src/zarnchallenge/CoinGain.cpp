/*
 * Stores the reply's user data in the controller first, then shows the coin count read back from
 * there, provided that the footer menu exists.
 */
#include "zarnchallenge/CoinGain.hpp"

#include "zarnchallenge/Data/Reply.hpp"
#include "zarnchallenge/Menus/FooterHudMenu.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

namespace zarn {

void applyCoinGain(const std::string& bytes) {
    const Reply reply(bytes);
    if (!reply.ok())
        return;
    ZarnChallenge& controller = ZarnChallenge::getInstance();
    controller.setUserData(reply);
    if (controller.mFooterHudMenu)
        controller.mFooterHudMenu->updateCoins(controller.userData().coins());
}

} // namespace zarn
