/*
 * Turns off mScalesToScreen for this screen and asks for a "leaderboard" interstitial before it is
 * removed.
 */
#include "zarnchallenge/Menus/LeaderBoardMenu.hpp"

#include "zarnchallenge/ZarnChallengeAds.hpp"

namespace zarn {

LeaderBoardMenu::LeaderBoardMenu(rt::Sprite* parent, rt::AssetManager* assets) : ZarnMenu(parent, assets) {
    mScalesToScreen = false;
}

void LeaderBoardMenu::remove() {
    ZarnChallengeAds::getInstance().showChartBoostInterstitial("leaderboard");
    ZarnMenu::remove();
}

} // namespace zarn
