/*
 * Dresses an avatar by index and reads the result from its figure's texture mapping, where a
 * part's name leads to the image drawn for it. Two tiny animation sets stand behind it, so no
 * baked art is needed. Setting a single index only stores it; the mapping follows when the figure
 * is dressed, by setPlayer or updatePlayer.
 */
#include "penvarro/SoccerAvatar.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace penvarro {
namespace {

// The avatar gets a set by name, so both sets must be constructed before it. Only "back" has a
// B.Hair folder. Country 0 is "eng" from Kits and country 1 is "bra" from More.
SoccerAvatar makeAvatar() {
    const spriter::Spriter front("", "front", rt::parseXml("<a><entity name='Boy'/></a>"));
    const spriter::Spriter back("", "back", rt::parseXml("<a><folder name='B.Hair'/><entity name='Shoot'/></a>"));
    return {"player1", "front", {{"Kits", "eng"}, {"More", "bra"}}};
}

TEST(SoccerAvatar, ALookBecomesRenames) {
    struct Case {
        shootout::Look look;
        const char* from;
        const char* to;
    };
    // Skin indices wrap round: 5 gives Tanned like 0, and -1 gives White like 4. A country out of
    // range does not wrap but falls back to the first, so 2 and -1 both give "eng".
    const std::vector<Case> cases{
        {{}, "Hair", "Hair/Boy_Hair_SpikeWave_Black"},
        {{}, "Mouth", "Mouth/Boy_Mouth_Smile"},
        {{}, "Eyes/BoyLidsWhite", "Eyes/BoyLidTanned"},
        {{}, "Eyes/Boy_Eyes_Default_Blue", "Eyes/Boy_Eyes_Default_Purple"},
        {{.skin = 4}, "Eyes/BoyLidTanned", "Eyes/BoyLidsWhite"},
        {{.skin = 4}, "Head/Boy_Head_Tanned", "Head/Boy_Head_White"},
        {{.skin = 3}, "Hands/Boy_ThumbUp_Asian", "Hands/Boy_ThumbUp_Brown"},
        {{.skin = 1}, "Eyes/BoyLidsEmpty", "Eyes/BoyLidsAsian"},
        {{.skin = 2}, "B.LegR/04_LegR_Asian", "B.LegR/04_LegR_Black"},
        {{.country = 1}, "B.Socks/05_SockR", "More/B.Socks/bra_05_SockR"},
        // Looks come from the opponent's device.
        {{.hair = -1}, "Hair", "Hair/Boy_Hair_Midparting_Brown"},
        {{.hair = 60}, "Hair", "Hair/Boy_Hair_Scruff_Blonde"},
        {{.mouth = INT_MIN + 2}, "Mouth", "Mouth/Boy_Mouth_Cheese"},
        {{.eyes = -3}, "Eyes/Boy_Eyes_Default_Pink", "Eyes/Boy_Eyes_Default_Blue"},
        {{.skin = 5}, "Head/Boy_Head_White", "Head/Boy_Head_Tanned"},
        {{.skin = -1}, "Hands/Boy_ThumbUp_Asain", "Hands/Boy_ThumbUp_White"},
        {{.country = 2}, "Shirt/Boy_ShirtBody", "Kits/Shirt/eng_Boy_ShirtBody"},
        {{.country = -1}, "Shirt/Boy_ShirtBody", "Kits/Shirt/eng_Boy_ShirtBody"},
    };
    SoccerAvatar avatar = makeAvatar();
    // One avatar wears the looks in turn, so a rename left over from the previous look would show.
    for (const auto& [look, from, to] : cases) {
        avatar.setPlayer(look.skin, look.hair, look.mouth, look.eyes, look.country);
        EXPECT_EQ(avatar.mAvatar->mTextureMapping[from], to);
    }
}

TEST(SoccerAvatar, AnIndexShowsOnlyOnceTheFigureIsDressed) {
    SoccerAvatar avatar = makeAvatar();
    avatar.setHair(58);
    EXPECT_EQ(avatar.mAvatar->mTextureMapping["Hair"], "Hair/Boy_Hair_SpikeWave_Black");
    avatar.updatePlayer();
    EXPECT_EQ(avatar.mAvatar->mTextureMapping["Hair"], "Hair/Boy_Hair_Midparting_Brown");
}

// Changing the set alone adds no rename; the figure has to be dressed again before B.Hair follows
// the hair index.
TEST(SoccerAvatar, TheBackOfTheHairIsDressedOnlyInASetThatHasIt) {
    SoccerAvatar avatar = makeAvatar();
    avatar.setPlayer({.hair = 58});
    avatar.mAvatar->setAnimation("back");
    EXPECT_FALSE(avatar.mAvatar->mTextureMapping.contains("B.Hair"));
    avatar.updatePlayer();
    EXPECT_EQ(avatar.mAvatar->mTextureMapping["B.Hair"], "B.Hair/Boy_HairB_Midparting_Brown");
}

TEST(SoccerAvatar, ARandomLookKeepsTheCountry) {
    SoccerAvatar avatar = makeAvatar();
    avatar.setCountry(1);
    std::set<std::string> hairs;
    for (int draw = 0; draw < 50; ++draw) {
        avatar.randomizePlayer();
        hairs.insert(avatar.mAvatar->mTextureMapping["Hair"]);
    }
    // The draws are random, so the bound is loose: six different styles in fifty are enough.
    EXPECT_GT(hairs.size(), 5);
    EXPECT_EQ(avatar.country(), 1);
}

} // namespace
} // namespace penvarro
