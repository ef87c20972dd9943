/*
 * Tests the base class of a game on a live stage: its scale, the shield that blocks input,
 * rewards, the player's record, and the loading of worlds and levels. GameBase keeps its assets,
 * stage, user and current instance in static members, so the fixture sets the assets for each test
 * and a test that needs the stage sets it itself. Worlds must be loaded before levels, which refer
 * to them.
 */
#include "engine/game/GameBase.hpp"

#include "engine/game/Levels.hpp"
#include "engine/game/Worlds.hpp"
#include "runtime/core/Files.hpp"
#include "support/engine/MenuTest.hpp"
#include "support/runtime/TempFolder.hpp"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using testing::ElementsAre;

struct Game : GameBase {
    // Keeps the reward as text, so that tests can see which ones got through.
    void rewardUser(const std::string& currency, double reward) override {
        rewards.push_back(fmt::format("{} {}", reward, currency));
    }
    std::vector<std::string> rewards;
};

class GameBases : public support::MenuTest {
protected:
    // The game is made by its member initialiser before this body runs, so its construction cannot
    // count on sAssets.
    GameBases() { GameBase::sAssets = &mAssets; }

    std::shared_ptr<Game> mGame = mTest.stage().makeChild<Game>();
};

TEST_F(GameBases, MeasureTheStageOnceTheyAreGivenOne) {
    EXPECT_EQ(GameBase::gameScale(), 1);
    GameBase::mStage = &mTest.stage();
    EXPECT_EQ(GameBase::gameScale(), 1.2);
    EXPECT_EQ(GameBase::gameScaleWidth(), 1.6);

    EXPECT_EQ(GameBase::instance(), mGame.get());
    // Exchanging leaves mGame empty, so the last reference goes at the end of this statement and
    // instance() must then be null instead of dangling.
    std::exchange(mGame, nullptr)->removeFromParent();
    EXPECT_EQ(GameBase::instance(), nullptr);
}

TEST_F(GameBases, TheShieldTakesEveryTouchAndKeepsItsFirstSpinner) {
    GameBase::mStage = &mTest.stage();
    // A missing texture costs only the spinner: the shield still stands as the single child, with
    // one warning.
    mGame->addShield("gone");
    EXPECT_EQ(mGame->children().size(), 1);
    EXPECT_THAT(mLog.warnings, ElementsAre(testing::HasSubstr("gone")));
    mGame->addShield("dot");
    // One call takes down the shield although addShield() was called twice.
    mGame->removeShield();
    EXPECT_TRUE(mGame->children().empty());

    // Lies under the shield at the point touched below, so the hit test shows that the shield
    // comes first.
    mGame->makeChild<rt::Quad>(50, 50);
    mGame->addShield("box", 0xFF0000, 1);
    EXPECT_EQ(&mTest.stage().objectAt({1, 1}), mGame->getShield());
    EXPECT_EQ(mTest.capture().pixel(1023, 767), 0xFFFF0000);
    const rt::DisplayObject& spinner = *mGame->children().back();
    // The 40 by 40 spinner is centred: 1024 / 2 - 20 = 492 and 768 / 2 - 20 = 364.
    EXPECT_EQ(spinner.bounds(), (rt::Rect{492, 364, 40, 40}));
    mGame->advanceTime(0.5);
    // The spinner turns by 3 per second, here for half a second.
    EXPECT_EQ(spinner.rotation(), 1.5);
}

TEST_F(GameBases, TheShieldStandsOnWholeUnitsAndItsSpinnerAtTheVeryCentre) {
    Shield shield;
    shield.show(*mGame, {1025, 767}, Shield::DEFAULT_COLOR, Shield::DEFAULT_ALPHA);
    shield.showSpinner(mAssets.getTexture("dot"));
    // Half of 1025 is 512.5. The picture is rounded down to 512, while the spinner keeps the
    // fraction.
    EXPECT_EQ(shield.picture()->position(), (rt::Point{512, 383}));
    EXPECT_EQ(shield.spinner()->position(), (rt::Point{512.5, 383.5}));
}

TEST_F(GameBases, OnlyGrantedCoinsAreRewarded) {
    // A reward needs "true" in the second field and "coins" in the fourth. A record that lacks the
    // currency, or is empty, is passed over without a reward.
    for (const char* code :
         {"V4VCReward|true|50|coins", "V4VCReward|false|60|coins", "V4VCReward|true|70|gems", "V4VCReward|true|80", ""})
        mGame->rewardUserAdColony(code);
    EXPECT_THAT(mGame->rewards, ElementsAre("50 coins"));
}

TEST_F(GameBases, APlayerGetsAGuidOnceAndKeepsItWithTheRestOfTheRecord) {
    const support::TempFolder folder;
    // The file must be set before the account is initialised, so that the record is read from and
    // written to the temporary folder.
    services::PlayerAccount::getInstance().setFile(folder.path() / "player.json");
    mGame->initPlayerAccount("game", "key");
    EXPECT_TRUE(mGame->isRefeshing);
    // Both values are set while the account is still refreshing, and must survive its completion
    // and be saved.
    GameBase::user()->setMusic(0.25);
    GameBase::user()->setLevel(0);
    mTest.advance(0.1);
    EXPECT_FALSE(mGame->isRefeshing);
    const std::string guid = GameBase::user()->guid();
    EXPECT_EQ(guid.size(), 36);
    // The record is stored under its own names, as it stands; the level is read as at least 1 only.
    const rt::Json saved =
        rt::json::member(rt::json::parse(rt::readFile(folder.path() / "player.json").value()), "player");
    const rt::Json made = saved.value("installedDate", rt::Json());
    // The dates depend on when the test runs, so they are only compared with each other: a new
    // player has last played when the game was installed.
    EXPECT_TRUE(made.is_number() && saved.value("playedDate", rt::Json()) == made);
    EXPECT_EQ(saved, (rt::Json{{"authType", "guest"},
                               {"authId", ""},
                               {"platform", ""},
                               {"deviceType", "phone"},
                               {"guid", guid},
                               {"installedDate", made},
                               {"playedDate", made},
                               {"sound", 1},
                               {"music", 0.25},
                               {"dateDiff", 0},
                               {"name", ""},
                               {"last", ""},
                               {"email", ""},
                               {"gender", ""},
                               {"locale", ""},
                               {"location", ""},
                               {"birthday", ""},
                               {"level", 0},
                               {"world", 0},
                               {"firstTime", true},
                               {"hasPurchased", false},
                               {"facebook", false},
                               {"firstGame", true}}));

    // A second start with the same file reads back the guid and the music volume. The level stored
    // as 0 now reads as 1.
    mGame->initPlayerAccount("game", "key");
    mTest.advance(0.1);
    EXPECT_EQ(GameBase::user()->guid(), guid);
    EXPECT_EQ(GameBase::user()->music(), 0.25);
    EXPECT_EQ(GameBase::user()->level(), 1);
}

TEST_F(GameBases, LoadWorldsAndThenTheirLevels) {
    // With no world data in the assets yet, loading leaves the list empty without failing.
    mGame->loadWorlds();
    EXPECT_FALSE(Worlds::instance().getWorld(1));
    support::loadAssets(mAssets, {PENVARRO_FIXTURES "/levels"});
    mGame->loadWorlds();
    mGame->loadLevels();
    EXPECT_THAT(mLog.warnings, ElementsAre(testing::HasSubstr("lost")));
    // Loading again must not append to what is there: the lists checked below would show their
    // entries twice.
    mGame->loadLevels();

    const auto park = Worlds::instance().getWorld(1);
    ASSERT_TRUE(park);
    EXPECT_EQ(park->image(), "park");
    EXPECT_TRUE(park->hasLevel(2) && !park->hasLevel(3));

    const Level& first = *Levels::instance().getLevel(1);
    EXPECT_EQ(first.mapPos(), (rt::Point{10.5, 20}));
    EXPECT_EQ(first.iconPos(), (rt::Point{1, 2.5}));
    EXPECT_EQ(first.pos(), (rt::Point{1.5, -2}));
    EXPECT_THAT(first.mMoves.value(), ElementsAre("left", "2"));
    EXPECT_EQ(std::tuple(first.mName, first.mWidth, first.mHeight, first.mNumMoves, first.mType),
              std::tuple("Kick-off", 3, 2, 0, 1));
    EXPECT_THAT(first.mScores, ElementsAre(90, 200, 1000));
    EXPECT_THAT(first.mTutorials, ElementsAre(Level::Tutorial{"swap", "Swap two", ""}, Level::Tutorial{}));
    EXPECT_THAT(first.mBoard, ElementsAre(ElementsAre(1, 2, 3), ElementsAre(4, 5, 0)));
    // The second values of the items, 10 and 90, add up to the 100 expected of mItemsChance.
    EXPECT_THAT(first.mItems, ElementsAre(Level::Item{1, 10, 2, 3}, Level::Item{2, 90}));
    EXPECT_EQ(first.mItemsChance, 100);
    EXPECT_THAT(first.mShop, ElementsAre(4, 5));
    EXPECT_THAT(first.mObjectList, ElementsAre(7, 8));
    EXPECT_THAT(first.mRequirements, ElementsAre(Level::Requirement{1, 12}));

    const Level& second = *Levels::instance().getLevel(2);
    // Compares addresses: the level shares the world object held by Worlds and does not keep a
    // copy.
    EXPECT_EQ(second.mWorld.get(), Worlds::instance().getWorld(2).get());
    EXPECT_EQ(second.mType, 2);
    // Moves that are not given leave the optional unset, which differs from an empty list.
    EXPECT_TRUE(!second.mMoves && second.mObjectList.empty());
    EXPECT_EQ(Levels::instance().getLevel(3)->mapPos(), (rt::Point{7, 8}));
}

} // namespace
} // namespace engine
