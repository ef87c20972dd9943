// The footballer: an animation player dressed from a look. Dressing renames the pictures that the animation files
// ask for, so the same files draw any skin, hair, eyes, mouth and kit.
#pragma once

#include "shootout/Look.hpp"
#include "spriter/Spriter.hpp"

namespace penvarro {

/// Where the atlases keep one team's kit.
struct Kit {
    std::string dir;
    std::string code;
};

class SoccerAvatar {
public:
    /// `sex` names an animation set that is already cached. The kits are in the order of the game data's countries.
    SoccerAvatar(std::string name, const std::string& sex, std::vector<Kit> kits);

    // Writing an index shows only after updatePlayer().
    [[nodiscard]] int skin() const { return mLook.skin; }
    [[nodiscard]] int hair() const { return mLook.hair; }
    [[nodiscard]] int eyes() const { return mLook.eyes; }
    [[nodiscard]] int mouth() const { return mLook.mouth; }
    [[nodiscard]] int country() const { return mLook.country; }
    [[nodiscard]] const shootout::Look& look() const { return mLook; }
    void setSkin(int skin) { mLook.skin = skin; }
    void setHair(int hair) { mLook.hair = hair; }
    void setEyes(int eyes) { mLook.eyes = eyes; }
    void setMouth(int mouth) { mLook.mouth = mouth; }
    void setCountry(int country) { mLook.country = country; }

    // These dress the figure for its current set: call one after mAvatar->setAnimation().
    void setPlayer(int skin, int hair, int mouth, int eyes, int country);
    void setPlayer(const shootout::Look& look);
    void updatePlayer();
    /// Keeps the country.
    void randomizePlayer();

    void updateHair();
    void updateMouth();
    void updateEyes();
    void updateSkin();
    void updateCountry();

    [[nodiscard]] static int getHairCount() { return shootout::Look::HAIR_COUNT; }
    [[nodiscard]] static int getMouthCount() { return shootout::Look::MOUTH_COUNT; }
    [[nodiscard]] static int getEyeCount() { return shootout::Look::EYES_COUNT; }
    [[nodiscard]] static int getSkinCount() { return shootout::Look::SKIN_COUNT; }

    const std::shared_ptr<spriter::Spriter> mAvatar;

private:
    void rename(std::string from, std::string to);

    std::vector<Kit> mKits;
    shootout::Look mLook;
};

/// An index brought into 0 to count - 1, from either side; 0 when there is nothing to count.
[[nodiscard]] int wrapIndex(int index, int count);

} // namespace penvarro
