/*
 * Turns a look, which is a handful of indexes, into a table that maps the picture names in the
 * animation files to the names of the pictures to draw. Each part of the look has an update method
 * that writes its own entries through rename. updatePlayer empties the table and runs them all;
 * setPlayer and randomizePlayer change the look first and then call it. Hair, mouth and skin
 * indexes wrap round, while eyes and kits have a fixed fallback.
 */
#include "penvarro/SoccerAvatar.hpp"

#include "runtime/core/Random.hpp"

#include <array>

namespace penvarro {

namespace {

using shootout::Look;

// Looks are stored as positions in these four lists, so their order never changes.
constexpr std::array<const char*, Look::SKIN_COUNT> TONES{"Tanned", "Asian", "Black", "Brown", "White"};
constexpr std::array<const char*, Look::EYES_COUNT> EYE_COLOURS{"Purple", "Brown", "Green", "Pink", "Blue"};
constexpr std::array<const char*, Look::MOUTH_COUNT> MOUTHS{"Smile", "Default", "Cheese", "Bubba"};
// The list and Look::HAIR_COUNT must change together: with fewer names than the count, the array
// would end in null pointers. The same holds for the three lists above.
constexpr std::array<const char*, Look::HAIR_COUNT> HAIRS{
    "SpikeWave_Black",   "Scruff_Blonde",     "Scruff_Black",      "QuiffSpike_Red",    "QuiffSpike_Purple",
    "QuiffSpike_Orange", "QuiffSpike_Green",  "QuiffSpike_DBrown", "QuiffSpike_Brown",  "Scruff_Blue",
    "Scruff_Brown",      "Scruff_DBrown",     "Scruff_Green",      "Scruff_Orange",     "Scruff_Purple",
    "Scruff_Red",        "Scruff_White",      "ShortSpike_Black",  "ShortSpike_Blonde", "ShortSpike_Blue",
    "ShortSpike_Brown",  "ShortSpike_DBrown", "ShortSpike_Green",  "QuiffSpike_Blue",   "QuiffSpike_Blonde",
    "QuiffSpike_Black",  "Midparting_White",  "Midparting_Red",    "Midparting_Purple", "Midparting_Orange",
    "Midparting_DBrown", "Midparting_Green",  "ShortSpike_Orange", "ShortSpike_Purple", "ShortSpike_Red",
    "ShortSpike_White",  "SpikeWave_Blonde",  "SpikeWave_Blue",    "SpikeWave_Brown",   "SpikeWave_DBrown",
    "SpikeWave_Green",   "SpikeWave_Orange",  "SpikeWave_Red",     "SpikeWave_White",   "SpikeWave_Purple",
    "LongSpike_Black",   "LongSpike_Blonde",  "LongSpike_Blue",    "LongSpike_Brown",   "LongSpike_DBrown",
    "LongSpike_Green",   "LongSpike_Orange",  "LongSpike_Purple",  "LongSpike_Red",     "LongSpike_White",
    "Midparting_Black",  "Midparting_Blonde", "Midparting_Blue",   "Midparting_Brown"};

// The names as the animation files ask for them, with no team in them. Each needs its slash,
// because updateCountry puts the team's code right after it.
constexpr auto KIT_PARTS = std::to_array<std::string_view>(
    {"Shirt/Boy_ShirtBody",  "Shirt/Boy_ShirtArmR",  "Shirt/Boy_ShirtArmL",  "Shirt/Boy_shirt",
     "Shorts/Boy_ShortsL",   "Shorts/Boy_ShortsR",   "Shorts/Boy_shorts",    "Socks/Boy_SockL",
     "Socks/Boy_SockR",      "B.Shirt/00_Shirt",     "B.Shirt/00_ShirtArmL", "B.Shirt/00_ShirtArmR",
     "B.Shirt/01_Shirt",     "B.Shirt/01_ShirtArmL", "B.Shirt/01_ShirtArmR", "B.Shirt/02_Shirt",
     "B.Shirt/02_ShirtArmL", "B.Shirt/02_ShirtArmR", "B.Shirt/04_Shirt",     "B.Shirt/05_Shirt",
     "B.Shorts/00_Shorts",   "B.Shorts/00_ShortsL",  "B.Shorts/00_ShortsR",  "B.Shorts/01_Shorts",
     "B.Shorts/04_ShortsL",  "B.Shorts/04_ShortsR",  "B.Shorts/05_Shorts",   "B.Shorts/02_ShortsR",
     "B.Socks/00_SockL",     "B.Socks/00_SockR",     "B.Socks/01_SockL",     "B.Socks/01_SockR",
     "B.Socks/05_SockL",     "B.Socks/04_SockR",     "B.Socks/05_SockR"});

/// Each of these, followed by a tone, names a picture.
constexpr auto SKIN_PARTS = std::to_array<const char*>(
    {"Head/Boy_Head_",         "Head/Boy_HeadBack_",     "Hands/Boy_Fist_",        "Hands/Boy_Palm_",
     "Hands/Boy_Peace_",       "Hands/Boy_ThumbDown_",   "Hands/Boy_ThumbUp_",     "ArmL/Boy_ArmL_Default_",
     "ArmR/Boy_ArmR_Default_", "LegL/Boy_LegL_Default_", "LegR/Boy_LegR_Default_", "Eyes/BoyLidsClose",
     "Eyes/BoyLidsMidClose",   "B.ArmL/00_ArmL_Back_",   "B.ArmL/01_ArmL_Back_",   "B.ArmR/00_ArmR_Back_",
     "B.ArmR/01_ArmR_Back_",   "B.ArmR/02_ArmR_Back_",   "B.LegL/00_LegL_",        "B.LegL/01_LegL_",
     "B.LegR/00_LegR_",        "B.LegR/01_LegR_",        "B.LegR/04_LegR_"});

// The Tanned picture is spelt BoyLid and the others BoyLids, so open lids cannot be a plain prefix
// in SKIN_PARTS.
std::string openLids(const std::string& tone) {
    return tone == "Tanned" ? "Eyes/BoyLidTanned" : "Eyes/BoyLids" + tone;
}

} // namespace

int wrapIndex(int index, int count) {
    // In C++ the remainder of a negative number is not positive, hence the added count: for -1 of
    // 5, -1 + 5 = 4, and 4 % 5 = 4. An index of 5 gives 0. The test on count also avoids a
    // division by zero.
    return count > 0 ? (index % count + count) % count : 0;
}

SoccerAvatar::SoccerAvatar(std::string name, const std::string& sex, std::vector<Kit> kits)
    : mAvatar(std::make_shared<spriter::Spriter>(std::move(name), sex)), mKits(std::move(kits)) {
    updatePlayer();
}

void SoccerAvatar::setPlayer(int skin, int hair, int mouth, int eyes, int country) {
    // The parameters have mouth before eyes and Look has them the other way round; naming the
    // fields keeps the two from changing places.
    setPlayer({.skin = skin, .hair = hair, .eyes = eyes, .mouth = mouth, .country = country});
}

void SoccerAvatar::setPlayer(const Look& look) {
    mLook = look;
    updatePlayer();
}

void SoccerAvatar::updatePlayer() {
    // The old entries go first, because some are written only under a condition: a B.Hair entry
    // left from another animation set would otherwise stay.
    mAvatar->clearImages();
    mAvatar->clearMapping();
    updateHair();
    updateMouth();
    updateEyes();
    updateSkin();
    updateCountry();
}

void SoccerAvatar::randomizePlayer() {
    rt::Random& random = rt::Random::get();
    mLook.hair = random.below(getHairCount());
    mLook.mouth = random.below(getMouthCount());
    mLook.eyes = random.below(getEyeCount());
    mLook.skin = random.below(getSkinCount());
    updatePlayer();
}

void SoccerAvatar::updateHair() {
    const std::string hair = HAIRS[wrapIndex(mLook.hair, getHairCount())];
    rename("Hair", "Hair/Boy_Hair_" + hair);
    // This depends on the animation set in use, which is one reason to dress the figure again
    // after the set changes.
    if (mAvatar->getfolder("B.Hair"))
        rename("B.Hair", "B.Hair/Boy_HairB_" + hair);
}

void SoccerAvatar::updateMouth() {
    rename("Mouth", std::string("Mouth/Boy_Mouth_") + MOUTHS[wrapIndex(mLook.mouth, getMouthCount())]);
}

void SoccerAvatar::updateEyes() {
    const std::string eyes = "Eyes/Boy_Eyes_Default_";
    // An index with no entry gives null, and the eyes are then Blue. Every colour is mapped,
    // whichever one the animation asks for: with index 2, Purple leads to Green and Green to
    // itself.
    const auto* chosen = spriter::entryAt(EYE_COLOURS, mLook.eyes);
    for (const char* colour : EYE_COLOURS)
        rename(eyes + colour, eyes + (chosen ? *chosen : "Blue"));
}

void SoccerAvatar::updateSkin() {
    // A tone that the art lacks would leave the head, hands, arms and legs undrawn.
    const std::string tone = TONES[wrapIndex(mLook.skin, getSkinCount())];
    // An animation may be drawn in any tone, so each tone's pictures are mapped to the chosen one.
    // With skin 1, Head/Boy_Head_Tanned becomes Head/Boy_Head_Asian.
    for (const std::string drawnTone : TONES) {
        for (const char* part : SKIN_PARTS)
            rename(part + drawnTone, part + tone);
        rename(openLids(drawnTone), openLids(tone));
    }
    rename("Hands/Boy_ThumbUp_Asain", "Hands/Boy_ThumbUp_" + tone); // so spelt in some animation files
    // These three names carry no tone, so the loop above has not covered them.
    rename("Eyes/BoyLidsEmpty", openLids(tone));
    rename("Eyes/BoyLidsClose", "Eyes/BoyLidsClose" + tone);
    rename("Eyes/BoyLidsMidClose", "Eyes/BoyLidsMidClose" + tone);
}

void SoccerAvatar::updateCountry() {
    // Without kits the names stay as the animation files have them, and front() below is never
    // called on an empty list.
    if (mKits.empty())
        return;
    const Kit* known = spriter::entryAt(mKits, mLook.country);
    const Kit& kit = known ? *known : mKits.front();
    for (const std::string_view part : KIT_PARTS) {
        std::string picture(part);
        // With the code ABC and the folder Kits, Shirt/Boy_shirt has its slash at 5, so the code
        // goes in at 6 and the result is Kits/Shirt/ABC_Boy_shirt.
        picture.insert(part.find('/') + 1, kit.code + "_");
        rename(std::string(part), kit.dir + "/" + picture);
    }
}

void SoccerAvatar::rename(std::string from, std::string to) {
    // A later entry replaces an earlier one of the same name, so an update method can be called
    // again by itself.
    mAvatar->mTextureMapping.insert_or_assign(std::move(from), std::move(to));
}

} // namespace penvarro
