// The running program: a window with its stage, the sound device, and the loop that drives them.
#pragma once

#include "runtime/display/DrawList.hpp"
#include "runtime/display/Stage.hpp"

#include <memory>
#include <string>
#include <variant>

namespace rt {

class Mixer;
class Window;

struct WindowOptions {
    std::string title = "Penvarro";
    int width = 1366;
    int height = 768;
    bool fullscreen = false;
    /// No window and no sound device, whatever the machine has: for tests and tools. The GPU driver is not even
    /// loaded until the first picture is asked for.
    bool headless = false;
};

class Runtime {
public:
    /// A runtime, or one line that says why there can be none.
    [[nodiscard]] static std::variant<std::unique_ptr<Runtime>, std::string> open(const WindowOptions& options);

    Runtime(std::unique_ptr<Window> window, std::unique_ptr<Mixer> mixer, std::shared_ptr<Stage> stage);
    ~Runtime();

    [[nodiscard]] Stage& stage() { return *mStage; }
    [[nodiscard]] Mixer& mixer() { return *mMixer; }
    void setIcon(const Bitmap& icon);

    /// Runs frames in real time until the window is closed, or SIGINT or SIGTERM arrives.
    void run();

    /// One frame without its drawing: hands over what has arrived from the network and the workers, advances the
    /// clock and lays the stage out.
    void advance(double seconds);
    /// Draws the stage, unless it looks as it did last time. Returns whether it drew.
    bool draw();
    /// What draw() last sent to the GPU.
    [[nodiscard]] const DrawList& lastFrame() const { return mShown; }
    /// Sends the last frame to the GPU again as it stands, with nothing advanced, laid out or batched: what drawing a
    /// frame costs the driver alone, for the benchmark to compare with.
    void drawAgain();
    /// Waits until the GPU has drawn what it was sent.
    void finishDrawing();
    /// Draws the stage and reads it back.
    [[nodiscard]] Bitmap capture();

private:
    /// Opens a headless runtime's window when it is first needed. Null when that fails.
    Window* window();

    std::unique_ptr<Window> mWindow;
    std::unique_ptr<Mixer> mMixer;
    std::shared_ptr<Stage> mStage;
    DrawList mShown;
    DrawList mNext;
    bool mIsShown = false; // the window still holds mShown
};

/// For a program that cannot start: tells the player in a small window of its own, and returns once it is closed.
/// False, at once, when there is no display to show it on.
bool showMessageWindow(const std::string& title, const std::string& text);

/// Waits, with the clock standing still, until every transfer and background job has been handed over, and those
/// that they started. Gives up, and returns false, after that much real time.
bool finishBackgroundWork(double patienceSeconds = 30);

} // namespace rt
