/*
 * Opens the screens that lie over the list of matches, checks what they show and that the list
 * works again once they are closed. A machine keeps its stored data between runs, which is how the
 * tests restart the game and look at what has lasted. The server's replies, the log of
 * advertisements and the samples sent to the sound device serve as evidence beside the screen
 * itself. Where a test has several runs, their order matters, because a later run builds on what
 * an earlier one left.
 */
#include "engine/Menu2D/MenuCheck2D.hpp"
#include "engine/Menu2D/MenuImage2D.hpp"
#include "journeys/Phones.hpp"
#include "runtime/audio/Mixer.hpp"
#include "runtime/core/Files.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

namespace support {
namespace {

using testing::IsSupersetOf;

ON_EACH_PHONE(Overlays);

bool isOn(GameDriver& game, const std::string& check) {
    // The cast is to a reference, so a picture that is no check box raises std::bad_cast rather
    // than passing for one that is off.
    return dynamic_cast<engine::MenuCheck2D&>(*game.find(check)).selected();
}

TEST_P(Overlays, SettingsAndANewNameSurviveARestart) {
    const std::string name = "Zoë & Ångström-Núñez de la Paz";
    Machine machine;
    machine.run(phone(), [&](GameDriver& game) {
        game.enterAsGuest("Alice");
        winBehindTheScenes(game, 1);
        game.tap("action=profile");
        EXPECT_EQ(game.text("nameinput"), "Alice");
        // The field keeps the 30 characters of the name, 35 bytes in UTF-8, and cuts the rest, so
        // the limit must not split an accented letter.
        game.type("nameinput", name + " and more", /*enter=*/false);
        game.tap("action=settings");
        EXPECT_TRUE(isOn(game, "audio_check") && isOn(game, "music_check") && isOn(game, "notification_check"));
        game.tap("music_check");
        game.tap("notification_check");
        game.tap("action=back");
        EXPECT_EQ(game.wire().sent("updateName").back().at("name"), name);
        EXPECT_EQ(logged("interstitial at profile") + logged("interstitial at settings"), 2);
    });
    machine.run(phone(), [&](GameDriver& game) {
        // Read before signing in, so the volume comes from what the machine stored.
        EXPECT_EQ(game.controller().musicVolume(), 0);
        game.enterAsGuest();
        game.tap("action=profile");
        EXPECT_EQ(game.text("nameinput"), name);
        EXPECT_THAT(game.texts(), IsSupersetOf({"Wins: 1", "Losses: 0", "Ties: 0"}));
        game.tap("action=settings");
        EXPECT_TRUE(isOn(game, "audio_check"));
        EXPECT_FALSE(isOn(game, "music_check") || isOn(game, "notification_check"));
    });
}

TEST_P(Overlays, HelpComesAndGoesAndTheBannerMakesWay) {
    GameDriver game(phone());
    game.enterAsGuest();
    for (int visit = 1; visit <= 2; ++visit) {
        log.lines.clear();
        game.tap("action=help");
        EXPECT_TRUE(game.shows("text=How to Play"));
        EXPECT_EQ(logged("banner hidden"), 1);
        EXPECT_EQ(logged("banner shown"), 0);
        game.tap("text=Close");
        expectUsableList(game);
        EXPECT_EQ(logged("banner shown"), 1);
        EXPECT_EQ(logged("interstitial at help"), 1);
    }
}

TEST_P(Overlays, ALevelUpShowsTheLevelItsIconAndItsReward) {
    GameDriver game(phone());
    game.enterAsGuest();
    winBehindTheScenes(game, 3);
    // Taken before the refresh that shows the level-up, so the reward of 125 is the whole
    // difference at the end.
    const int coins = coinsAtServer(game);
    refreshList(game);

    EXPECT_THAT(game.texts(), IsSupersetOf({"Level 3", "+125 Coins", "Next level at 300 XP"}));
    EXPECT_EQ(dynamic_cast<engine::MenuImage2D&>(*game.find("welcome/icon")).mImage->texture(),
              game.controller().mAssetManager->getTexture("ico_level_003"));
    game.tap("action=exit");
    expectUsableList(game);
    EXPECT_EQ(coinsAtServer(game), coins + 125);
}

TEST_P(Overlays, TheDailyScreenShowsOnceInEveryRunButTheFirst) {
    Machine machine;
    machine.run(phone(), [](GameDriver& game) {
        game.enterAsGuest();
        EXPECT_FALSE(game.controller().mDailyMenu);
    });
    machine.run(phone(), [](GameDriver& game) {
        game.tap("action=guest");
        EXPECT_TRUE(game.shows("hero"));
        game.tap("action=freecoins");
        game.wait(2);
        game.tap("action=store");
        EXPECT_TRUE(game.shows("text=Pocket Change"));
        game.tap("action=back");
        expectUsableList(game);
        EXPECT_EQ(coinsAtServer(game), STARTING_COINS + 25);
    });

    Launch late = phone();
    // Holding the reply lets the player open the profile first. The daily screen must not come up
    // over it when the reply arrives.
    late.prepare = [](ServerWire& wire) { wire.hold("gameData"); };
    machine.run(late, [](GameDriver& game) {
        game.enterAsGuest();
        game.tap("action=profile");
        game.wire().restore("gameData");
        game.wait(1);
        EXPECT_FALSE(game.shows("hero"));
        game.tap("action=back");
        game.tap("text=Kick Off");
        refreshList(game);
        expectUsableList(game);
    });
}

TEST(DailyFiles, WhatIsLocalBrokenOrWithoutAWayOutIsNotShown) {
    const std::string sound = R"(<menu><button asset="button_gold" label="Fine" action="exit"/></menu>)";
    const TempFolder folder;
    const std::string local = folder / "DailyMenu_landscape.xml";
    ASSERT_TRUE(rt::writeFileAtomically(local, sound));

    struct Case {
        std::string address; ///< on the test's web server, when empty
        std::string file;
        bool isShown = false;
    };
    Machine machine;
    // Uses up the first run, in which the daily screen would stay away whatever the file says.
    machine.run({}, [](GameDriver& game) { game.enterAsGuest(); });
    for (const Case& each : std::vector<Case>{
             {"", sound, true},
             {local, sound},
             {"file://" + local, sound},
             {"", "<menu><button"},
             {"", R"(<menu><text text="Stuck"/></menu>)"},
             {"", R"(<menu><group visible="false"><button asset="button_gold" action="exit"/></group></menu>)"},
             {"", R"(<menu><texture asset="a.png" xml="a.xml"/><button asset="button_gold" action="exit"/></menu>)"}}) {
        SCOPED_TRACE(each.address + each.file);
        // Declared outside the launch hook, so the server outlives the hook and can answer during
        // the run.
        std::optional<WebServer> web;
        const auto prepare = [&](ServerWire& wire) {
            // The same body is returned for any path, the help file included, so the check of the
            // help screen at the end notices a packaged file being replaced.
            web.emplace([&](const std::string&) { return WebServer::Reply{.body = each.file}; });
            const rt::Json files{each.address.empty() ? web->url("/DailyMenu_landscape.xml") : each.address,
                                 web->url("/HelpMenu_landscape.xml")};
            wire.answer("gameData", rt::Json{{"status", true}, {"dailyFiles", files}}.dump());
        };
        machine.run({.prepare = prepare}, [&](GameDriver& game) {
            game.tap("action=guest");
            EXPECT_EQ(game.shows("text=Fine"), each.isShown);
            if (each.isShown)
                game.tap("action=exit");
            expectUsableList(game);
            game.tap("action=help");
            EXPECT_TRUE(game.shows("text=How to Play")) << "a streamed file replaced a packaged one";
        });
    }
}

/// The loudest sample that goes to the sound device during the action and for about half a second after it.
int loudest(
    GameDriver& game, const std::function<void()>& action = [] {}) {
    constexpr int BUFFERS = 24;
    // The monitor counts while this thread sleeps, so it runs on another thread and both share
    // these two values.
    std::atomic<int> peak = 0;
    std::atomic<int> buffers = 0;
    rt::Mixer& mixer = game.stage().runtime().mixer();
    mixer.setMonitor([&](std::span<const std::int16_t> samples) {
        // Widening to int first matters for -32768, whose absolute value 32768 does not fit 16
        // bits.
        for (const int sample : samples)
            peak = std::max(peak.load(), std::abs(sample));
        ++buffers;
    });
    action();
    // The goal is set after the action, so 24 further buffers follow it however long it took. With
    // no sound device open the count would stand still and the loop would not end.
    for (const int wanted = buffers + BUFFERS; buffers < wanted;)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The monitor refers to the locals above, so it has to be taken off before they go out of
    // scope.
    mixer.setMonitor({});
    return peak;
}

TEST(Sound, TheMusicAndTheClickAreHeardUntilTheSettingsSilenceThem) {
    constexpr int AUDIBLE = 1000;
    // The result is thrown away: the half second lets the music fade before the next measurement.
    const auto switchAndLetFade = [](GameDriver& game, const char* check) { loudest(game, [&] { game.tap(check); }); };
    // This box changes neither music nor sounds, so its click can be measured by itself.
    const auto click = [](GameDriver& game) { return loudest(game, [&] { game.tap("notification_check"); }); };

    Machine machine;
    machine.run({}, [&](GameDriver& game) {
        ASSERT_TRUE(rt::Mixer::isOpen());
        EXPECT_EQ(loudest(game), 0);
        game.enterAsGuest();
        game.tap("action=settings");
        loudest(game);
        EXPECT_GT(loudest(game), AUDIBLE);

        switchAndLetFade(game, "music_check");
        EXPECT_EQ(loudest(game), 0);
        EXPECT_GT(click(game), AUDIBLE);
        switchAndLetFade(game, "audio_check");
        EXPECT_EQ(click(game), 0);
        game.tap("action=back");
    });
    machine.run({}, [&](GameDriver& game) {
        // Both switches were left off in the first run, so signing in has to be silent.
        EXPECT_EQ(loudest(game, [&] { game.enterAsGuest(); }), 0);
        game.tap("action=settings");
        switchAndLetFade(game, "audio_check");
        EXPECT_GT(click(game), AUDIBLE);
        switchAndLetFade(game, "music_check");
        EXPECT_GT(loudest(game), AUDIBLE);
    });
}

} // namespace
} // namespace support
