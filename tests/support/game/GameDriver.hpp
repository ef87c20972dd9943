// Plays the real game, without a window, against the real server, on a clock that only the test moves.
//
//     GameDriver game;
//     game.enterAsGuest("Alice");
//     game.tap("challenge");
//     game.type("input", "bob");
//     EXPECT_TRUE(game.shows("text=Bob"));
//
// A selector finds what is showing. Its steps, parted by "/", each look below the step before:
//     NAME          an element with that name in its menu file, or a display object with that name
//     action=TEXT   a button, check box or text input that sends that action
//     text=TEXT     a text or button label that reads so; nothing can follow it, so the text may hold "/"
// Of several matches the frontmost one that is on the screen counts.
//
// The game's singletons live for the process, so a process can have one driver, ever. Machine runs several.
// A step that cannot be carried out fails the test, says what is showing instead, and ends the test.
#pragma once

#include "support/game/Launch.hpp"
#include "support/game/ServerWire.hpp"
#include "support/runtime/TestStage.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarn {
class ZarnChallenge;
}

namespace support {

class GameDriver {
public:
    static constexpr double PATIENCE_SECONDS = 120;

    /// Starts the game and waits until it has loaded and, unless a login resumes, offers the login buttons.
    explicit GameDriver(const Launch& launch = {});
    ~GameDriver();

    /// From the login screen to the challenge list, by way of the welcome screen, where the name is entered, or of
    /// the daily screen.
    void enterAsGuest(const std::string& name = {});

    /// Touches go through the stage's own hit test, and fail on what is hidden, covered or off the screen. A text,
    /// a picture or a group may be covered by a button of its own group, as on a card. Each ends with settle().
    void tap(const std::string& selector);
    /// At a point of the element, given as fractions of its width and height.
    void tap(const std::string& selector, rt::Point fraction);
    void tapAt(rt::Point position);
    /// From the middle of the element, by that many pixels.
    void drag(const std::string& selector, rt::Point by, double seconds = 0.3);
    /// Drags the list along until the element is well on the screen.
    void scrollTo(const std::string& selector, const std::string& list = "list");
    /// Taps the input, replaces its text, and presses Enter unless told not to.
    void type(const std::string& selector, const std::string& text, bool enter = true);
    /// Sends the program to the background and brings it back.
    void suspendAndResume();

    /// Lets replies and loads arrive, with a few frames for what they start.
    void settle();
    /// Game time passes; replies arrive as if the network took no time.
    void wait(double seconds);
    void waitUntil(const std::function<bool()>& condition, const std::string& what = "a condition",
                   double seconds = PATIENCE_SECONDS);
    void waitFor(const std::string& selector, double seconds = PATIENCE_SECONDS);

    /// Null when nothing showing matches.
    [[nodiscard]] rt::DisplayObject* find(const std::string& selector);
    [[nodiscard]] std::vector<rt::DisplayObject*> findAll(const std::string& selector);
    [[nodiscard]] bool shows(const std::string& selector) { return find(selector) != nullptr; }
    [[nodiscard]] bool canTap(const std::string& selector);
    /// Of a text, a button or a text input.
    [[nodiscard]] std::string text(const std::string& selector);
    /// Every text that is showing, from back to front.
    [[nodiscard]] std::vector<std::string> texts();

    /// Nothing is drawn until one of these asks for it.
    [[nodiscard]] rt::Bitmap capture() { return mStage.capture(); }
    void screenshot(const std::filesystem::path& file);

    [[nodiscard]] zarn::ZarnChallenge& controller();
    [[nodiscard]] std::string userID();
    /// What passes between the game and its server.
    [[nodiscard]] ServerWire& wire();
    [[nodiscard]] TestStage& stage() { return mStage; }

private:
    struct Program;

    [[nodiscard]] rt::DisplayObject& require(const std::string& selector);
    [[noreturn]] void fail(const std::string& reason);
    void finishTransfers();

    TestStage mStage;
    std::unique_ptr<Program> mProgram;
};

/// Fails the test and ends it, from however deep in its helpers.
[[noreturn]] void abandonTest(const std::string& reason);

} // namespace support
