/*
 * Photographs menu elements from fixture screens, first untouched and then after scripted input.
 * Each test builds a Showroom, which opens one fixture file on a stage of its own, and calls its
 * stop() to save that stage as it stands. The order of taps, drags and stops therefore decides
 * what each picture shows.
 */
#include "engine/Menu2D/MenuProgress2D.hpp"
#include "engine/Menu2D/MenuTextInput2D.hpp"
#include "engine/game/GameBase.hpp"
#include "support/engine/FixtureScreen.hpp"
#include "tour/Tour.hpp"

namespace support {
namespace {

/// The fixture screens need no game, and are shown at two densities in place of two widths.
struct Showroom {
    // A tour width of 1024 gives a 1024x768 stage and 1664 gives 2048x1536; 960 falls to the
    // smaller one as well.
    Showroom(int tourWidth, const std::string& file)
        : test(tourWidth > 1024 ? 2048 : 1024, tourWidth > 1024 ? 1536 : 768) {
        // This static is shared, so each new Showroom points it at its own stage, before the
        // screen is opened.
        engine::GameBase::mStage = &test.stage();
        screen = FixtureScreen::open(test, assets, file);
    }

    void tap(std::string_view path) {
        test.tap(screen->pointOf(path));
        test.advance(0.3);
    }

    /// From one point of the element to another, each as shares of its width and height.
    void drag(std::string_view path, rt::Point from, rt::Point to) {
        test.drag(screen->pointOf(path, from), screen->pointOf(path, to));
        test.advance(2);
    }

    // The size in the name comes from the captured bitmap, so the two densities do not overwrite
    // each other's files.
    void stop(const std::string& name) {
        const rt::Bitmap picture = test.capture();
        std::filesystem::create_directories(PENVARRO_TOUR_FOLDER);
        EXPECT_TRUE(picture.savePng(
            fmt::format("{}/{}-{}x{}.png", PENVARRO_TOUR_FOLDER, name, picture.width(), picture.height())));
    }

    // Declared first, so the stage is destroyed last, after the screen and the assets.
    TestStage test;
    rt::AssetManager assets;
    std::shared_ptr<FixtureScreen> screen;
};

} // namespace

TEST_P(Tour, MenuElements) {
    Showroom room(GetParam(), "elements");
    room.screen->fillList("list", 8);
    room.screen->get<engine::MenuProgress2D>("bar").setValue(60);
    room.stop("menu-elements");

    room.tap("music");
    room.tap("sounds");
    // No end follows either touch, so both elements are still held down when the picture is taken.
    room.test.touch(rt::TouchPhase::Began, room.screen->pointOf("sliced"));
    room.test.stage().inputTouch({1, rt::TouchPhase::Began, room.screen->pointOf("play")});
    room.test.stage().inputWheel(room.screen->pointOf("list"), {0, 2});
    room.test.stage().inputWheel(room.screen->pointOf("scroller"), {0, 1});
    room.test.advance(1);
    room.screen->get<engine::MenuTextInput2D>("name").setFocus();
    room.test.stage().inputText("Wolfeschlegelsteinhausen Senior");
    room.stop("menu-elements-in-use");
}

TEST_P(Tour, MenuChoices) {
    Showroom room(GetParam(), "choices");
    room.stop("menu-choices");

    for (const char* element : {"hints", "right", "plainButton", "plainRadio"})
        room.tap(element);
    room.drag("switch", {0.2, 0.5}, {0.9, 0.5});
    room.drag("plainSwitch", {0.2, 0.5}, {0.9, 0.5});
    room.drag("power", {0.5, 0.5}, {0.8, 0.5});
    room.drag("plainSlider", {0.5, 0.5}, {0.25, 0.5});
    room.drag("rules", {0.5, 0.9}, {0.5, 0.1});
    room.tap("team");
    // A share above 1 points outside the element: 2.4 heights down is 1.4 heights below its bottom
    // edge. The first tap on "team" has to come before this one, and the tap after it sets the
    // state that the picture shows.
    room.test.tap(room.screen->pointOf("team", {0.5, 2.4}));
    room.tap("team");
    room.stop("menu-choices-in-use");
}

TEST_P(Tour, ScaledMenuElements) {
    Showroom room(GetParam(), "scaled");
    for (const char* list : {"list1", "list2"})
        room.screen->fillList(list, 3);
    for (const char* bar : {"bar1", "bar2"})
        room.screen->get<engine::MenuProgress2D>(bar).setValue(60);
    // The stage advances once after the lists and bars are filled, before the only picture of this
    // walk.
    room.test.advance();
    room.stop("menu-scaled");
}

} // namespace support
