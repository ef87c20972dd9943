// The bottom bar: coins, experience and level on a strip, above a row of buttons. It works out the player's level
// from the game data and runs the level-up. During a match only the strip stays on the screen.
#pragma once

#include "zarnchallenge/Data/GameData.hpp"
#include "zarnchallenge/Menus/HudBar.hpp"

namespace zarn {

class FooterHudMenu : public HudBar {
public:
    FooterHudMenu(rt::Sprite* parent, rt::AssetManager* assets);

    /// The name of a level's texture. Level 0, below the table's first entry, has no picture of its own.
    [[nodiscard]] static std::string levelIcon(int level);

    void add() override;
    void remove() override;
    void advanceTime(double seconds) override;

    /// Puts the strip, and the buttons beside it, on the bottom edge and the row below them off the screen, until
    /// the next add().
    void showXPBar();
    void showSkip(bool shown) { show("skip", shown); }
    void enableStore(bool enabled) { enable("xp/store", enabled); }
    void showFreeCoins(bool enabled);

    /// Lowest level first; empty without game data.
    [[nodiscard]] const std::vector<LevelInfo>& getLevelInfo() const;
    /// The counters run to their new values. The coins counter leaves out the coins held.
    void updateCoins(int coins);
    /// Coins that a match has committed to choices not yet sent to the server, which has still to charge them. The
    /// counter runs to the user data's coins less these, and so does every update until they are released with 0.
    void holdCoins(int coins);
    /// Crossing a threshold opens the level-up panel and asks for its reward.
    void updateXP(int xp);
    void coinGainCallback(const std::string& bytes, int id);

    /// The footer follows the user data. The game clears this for the length of a match.
    bool mDoUpdate = true;

private:
    /// How far below its place in the file the bar sits during a match, in design units.
    [[nodiscard]] double stripDrop() const;
    void runXpTo(int xp);
    void checkLevel(int xp);
    void announceLevel(std::size_t level);
    void drawXpStrip();

    double mCoinValue = 0;
    int mHeldCoins = 0;
    double mXpValue = 0;
    std::optional<double> mLastXpValue; // as drawn; nothing when the strip needs drawing
    int mLastXp = 0;
    bool mFirstCheck = true;
    std::string mUserID; // whose level is being counted
};

} // namespace zarn
