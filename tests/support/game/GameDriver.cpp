/*
 * Runs the whole game on a test stage and works it as a player would, by selectors, taps, drags
 * and keys. The constructor brings up the server, the wire and the application in the order they
 * need each other. After that, game time passes mostly through wait, which finishes the open
 * transfers before each frame, so results do not hang on how fast the network is. Input ends in
 * settle, which gives replies a few frames to take effect. Whatever cannot be done ends in
 * abandonTest, which throws, so callers need no error checks.
 */
#include "support/game/GameDriver.hpp"

#include "app/Application.hpp"
#include "app/EmbeddedServer.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/core/Workers.hpp"
#include "runtime/net/HttpClient.hpp"
#include "support/game/Selector.hpp"
#include "support/runtime/TempFolder.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace support {

namespace {

/// A reply may start a request whose reply starts another; each round of that takes a frame.
constexpr int SETTLING_FRAMES = 4;
// Real time, unlike the seconds given to wait and waitUntil, which are counted in frames of the
// stage.
constexpr auto NETWORK_PATIENCE = std::chrono::seconds(60);
constexpr double SCROLL_STEP = 300;
constexpr int MAX_SCROLL_STEPS = 60;

rt::Rect screenOf(const rt::Stage& stage) {
    return {0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
}

} // namespace

// Members are destroyed from last to first: the application goes while its server still answers,
// and the folder, which may hold the database, goes after everything that uses it.
struct GameDriver::Program {
    TempFolder folder;
    std::unique_ptr<server::GameServer> server;
    std::unique_ptr<ServerWire> wire;
    std::unique_ptr<app::Application> application;
};

GameDriver::GameDriver(const Launch& launch)
    : mStage(launch.width, launch.height), mProgram(std::make_unique<Program>()) {
    // The exchange gives back the old value: false for the first driver in the process, true for
    // any later one.
    if (static bool hasRun = false; std::exchange(hasRun, true))
        abandonTest("a process can start the game only once: run this test alone, as CTest does, or use a Machine");

    const std::filesystem::path data = launch.data.empty() ? mProgram->folder.path() : launch.data;
    std::filesystem::create_directories(data);
    // Mixing in the profile lets two players launched with the same seed draw different numbers,
    // while the server below gets the plain seed. std::hash may differ between standard libraries,
    // and the game's numbers with it.
    rt::Random::get().seed(launch.seed ^ std::hash<std::string>()(launch.profile));

    std::vector<std::string> arguments{"--data", data, "--profile", launch.profile, "--device", launch.device};
    if (!launch.ownServer) {
        std::string error;
        // As the game starts its own server, with a damaged database kept aside, but with the seed's numbers.
        mProgram->server =
            app::startEmbeddedServer({.database = app::Application::databaseFile(data), .seed = launch.seed}, error);
        if (!mProgram->server)
            abandonTest(error);
        mProgram->wire = std::make_unique<ServerWire>(mProgram->server->url());
        // The game reaches the server through the wire unless the launch is direct. The wire
        // exists either way, because wait and finishTransfers use it.
        arguments.insert(arguments.end(), {"--server", launch.direct ? mProgram->server->url() : wire().url()});
    }
    const auto options = app::parseOptions(arguments);
    if (const auto* farewell = std::get_if<app::Farewell>(&options))
        abandonTest(farewell->text);
    auto application = app::Application::prepare(std::get<app::Options>(options));
    if (const auto* reason = std::get_if<std::string>(&application))
        abandonTest(*reason);
    mProgram->application = std::get<0>(std::move(application));
    // The game's own server exists only once the application is prepared, so in this case the wire
    // has to be made this late.
    if (launch.ownServer)
        mProgram->wire = std::make_unique<ServerWire>(mProgram->application->server()->url());

    // Comes before the launch, so that the game's very first requests already meet what the test
    // has set up on the wire.
    if (launch.prepare)
        launch.prepare(wire());
    mProgram->application->launch(mStage.runtime());
    if (launch.waitForLogin) {
        waitUntil([this] { return shows("action=guest") || controller().mMainMenu; }, "the login screen");
        settle();
    }
}

// Defaulted here because Program is a complete type only in this file, and the unique_ptr needs
// that to delete it.
GameDriver::~GameDriver() = default;

void GameDriver::enterAsGuest(const std::string& name) {
    tap("action=guest");
    // The welcome and the daily screen may each come or not, so the state is read again after
    // every step. An empty name leaves the input as it is.
    if (controller().mMenuState == zarn::ZarnChallenge::STATE_WELCOME) {
        if (!name.empty())
            type("nameinput", name);
        tap("action=exit");
    }
    if (controller().mMenuState == zarn::ZarnChallenge::STATE_DAILY)
        tap("action=exit");
    waitFor("challengeInfo/list");
    // The footer's counters run up to their values.
    wait(0.6);
}

void GameDriver::tap(const std::string& selector) {
    tap(selector, {0.5, 0.5});
}

void GameDriver::tap(const std::string& selector, rt::Point fraction) {
    const rt::DisplayObject& object = require(selector);
    const rt::Rect bounds = shownBounds(object);
    // With bounds from x = 100 and 200 wide, a fraction of 0.25 gives x = 150.
    const rt::Point position{bounds.x + bounds.width * fraction.x, bounds.y + bounds.height * fraction.y};
    // A touch at a covered spot would land on something else, so the tap is given up with the
    // reason instead.
    if (const std::string reason = obstacle(mStage.stage(), object, position); !reason.empty())
        fail(fmt::format("cannot tap \"{}\": {}", selector, reason));
    tapAt(position);
}

void GameDriver::tapAt(rt::Point position) {
    mStage.tap(position);
    settle();
}

void GameDriver::drag(const std::string& selector, rt::Point by, double seconds) {
    // Starts from the middle of the part that is on the screen, so that an element reaching past
    // the edge can still be gripped.
    const rt::Point from = shownBounds(require(selector)).intersection(screenOf(mStage.stage())).centre();
    mStage.drag(from, from + by, seconds);
    settle();
}

void GameDriver::scrollTo(const std::string& selector, const std::string& list) {
    const rt::Rect view = shownBounds(require(list)).intersection(screenOf(mStage.stage()));
    // A view wider than it is high is scrolled sideways, any other up and down. The products with
    // this unit vector further down pick out the coordinate that counts.
    const rt::Point along = view.width > view.height ? rt::Point{1, 0} : rt::Point{0, 1};
    for (int step = 0; step < MAX_SCROLL_STEPS; ++step) {
        // Used as it stands while nothing matches the selector: the search then moves on towards
        // the end of the list, one step at a time.
        double distance = SCROLL_STEP;
        if (const auto found = findAll(selector); !found.empty()) {
            const rt::Rect bounds = shownBounds(*found.front());
            const rt::Point first = rt::Point{bounds.x - view.x, bounds.y - view.y};
            const rt::Point last = rt::Point{bounds.right() - view.right(), bounds.bottom() - view.bottom()};
            const double before = first.x * along.x + first.y * along.y;
            const double beyond = last.x * along.x + last.y * along.y;
            // Both edges must lie within the view, so an element longer than the view never gets
            // here and runs into the failure below.
            if (before >= 0 && beyond <= 0)
                return;
            // Goes 40 too far, so that the element comes to lie clear of the edge. With a view
            // from 0 to 1000 and an element from 1050 to 1200, beyond is 200 and the drag 240,
            // which brings it to 810 to 960. One that ends at 1400 is first moved by the full 300.
            distance = before < 0 ? before - 40 : std::min(beyond + 40, SCROLL_STEP);
        }
        // Resting before the release keeps the list from being thrown.
        const rt::Point to = view.centre() - along * distance;
        mStage.drag(view.centre(), to, 0.1, false);
        mStage.advance(0.3);
        mStage.touch(rt::TouchPhase::Ended, to);
        wait(0.5);
    }
    fail(fmt::format("scrolling never brought \"{}\" into view", selector));
}

void GameDriver::type(const std::string& selector, const std::string& text, bool enter) {
    tap(selector);
    rt::Stage& stage = mStage.stage();
    stage.inputKey(rt::Key::End);
    // The size is in bytes, which is never less than the number of characters, so the field is
    // surely emptied. Surplus strokes meet an empty field.
    for (std::size_t left = this->text(selector).size(); left > 0; --left)
        stage.inputKey(rt::Key::Backspace);
    stage.inputText(text);
    if (enter)
        stage.inputKey(rt::Key::Enter);
    settle();
}

void GameDriver::suspendAndResume() {
    mStage.stage().setActive(false);
    // Lets frames pass while the stage is inactive, so that the game lives through the pause
    // before it is woken.
    settle();
    mStage.stage().setActive(true);
    settle();
}

void GameDriver::settle() {
    wait(SETTLING_FRAMES * TestStage::FRAME_SECONDS);
}

void GameDriver::wait(double seconds) {
    // Rounds to whole frames; less than half a frame runs none.
    for (long frames = std::lround(seconds / TestStage::FRAME_SECONDS); frames > 0; --frames) {
        wire().setTime(rt::Clock::get().now());
        // Has to come before the frame, which then sees every reply the wire is not holding back.
        finishTransfers();
        mStage.advance();
    }
}

void GameDriver::waitUntil(const std::function<bool()>& condition, const std::string& what, double seconds) {
    // The condition is tried before any frame runs, so one that holds already costs no time, and
    // it is tried once more after the last frame.
    for (double waited = 0; !condition(); waited += TestStage::FRAME_SECONDS) {
        if (waited > seconds)
            fail(fmt::format("waited {} s for {}", seconds, what));
        wait(TestStage::FRAME_SECONDS);
    }
}

void GameDriver::waitFor(const std::string& selector, double seconds) {
    waitUntil([&] { return shows(selector); }, '"' + selector + '"', seconds);
}

rt::DisplayObject* GameDriver::find(const std::string& selector) {
    const auto found = findAll(selector);
    // Searched from the back, so that of several matches the last one centred on the screen wins.
    // Failing that, the last match is returned although it is off the screen, and null only when
    // there is none at all.
    const auto onScreen = std::find_if(found.rbegin(), found.rend(), [this](const rt::DisplayObject* object) {
        return screenOf(mStage.stage()).contains(shownBounds(*object).centre());
    });
    if (onScreen != found.rend())
        return *onScreen;
    return found.empty() ? nullptr : found.back();
}

std::vector<rt::DisplayObject*> GameDriver::findAll(const std::string& selector) {
    mStage.stage().validate();
    return select(mStage.stage(), selector);
}

bool GameDriver::canTap(const std::string& selector) {
    const rt::DisplayObject* object = find(selector);
    return object && obstacle(mStage.stage(), *object, shownBounds(*object).centre()).empty();
}

std::string GameDriver::text(const std::string& selector) {
    const auto text = textOf(require(selector));
    if (!text)
        fail(fmt::format("\"{}\" has no text", selector));
    return *text;
}

std::vector<std::string> GameDriver::texts() {
    mStage.stage().validate();
    return textsOn(mStage.stage());
}

void GameDriver::screenshot(const std::filesystem::path& file) {
    // Made absolute first, because a bare file name has an empty parent path, which names no
    // folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    EXPECT_TRUE(capture().savePng(file)) << file;
}

zarn::ZarnChallenge& GameDriver::controller() {
    return zarn::ZarnChallenge::getInstance();
}

std::string GameDriver::userID() {
    return controller().mUser().gameID();
}

ServerWire& GameDriver::wire() {
    return *mProgram->wire;
}

rt::DisplayObject& GameDriver::require(const std::string& selector) {
    rt::DisplayObject* object = find(selector);
    // Only a selector without any match fails here; an element off the screen is still returned.
    if (!object)
        fail(fmt::format("\"{}\" is not showing", selector));
    return *object;
}

void GameDriver::fail(const std::string& reason) {
    abandonTest(fmt::format("{}\nThe screen reads {}", reason, testing::PrintToString(texts())));
}

void GameDriver::finishTransfers() {
    const auto deadline = std::chrono::steady_clock::now() + NETWORK_PATIENCE;
    // Requests the wire holds back are left out of the count, or a test that delays a reply would
    // sit here until the deadline. With three transfers and one held back, the loop runs until one
    // is left and the workers are idle.
    while (rt::HttpClient::get().transferCount() > wire().waiting() || rt::Workers::get().isBusy()) {
        if (std::chrono::steady_clock::now() > deadline)
            fail("the server never answered");
        rt::Workers::get().wait();
        // Delivered work may start a request, and a reply taken in by poll may start work, so both
        // are looked at again on each round.
        rt::Workers::get().deliver();
        rt::HttpClient::get().poll(1);
    }
}

// Never returns. Callers such as require rely on this when they use a pointer right after checking
// it.
void abandonTest(const std::string& reason) {
    ADD_FAILURE() << reason;
    // GoogleTest takes this exception for a failure that has been reported already, and goes on to the next test.
    throw testing::AssertionException(
        testing::TestPartResult(testing::TestPartResult::kFatalFailure, __FILE__, __LINE__, reason.c_str()));
}

} // namespace support
