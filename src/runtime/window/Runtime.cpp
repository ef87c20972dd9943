#include "runtime/window/Runtime.hpp"

#include "runtime/audio/Mixer.hpp"
#include "runtime/core/Children.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Workers.hpp"
#include "runtime/net/HttpClient.hpp"
#include "runtime/window/Input.hpp"
#include "runtime/window/Window.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace rt {
namespace {

using RealTime = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// After a longer stall the game goes on from where it was, rather than leap ahead.
constexpr double LONGEST_FRAME_SECONDS = 0.25;

#ifdef __GLIBC__
/// Blocks from this size up are mapped on their own, and go back to the system when freed.
constexpr int OWN_MAPPING_BYTES = 1 << 20;
#endif

/// A page of pixels is tens of megabytes, held from its decoding until it is on the GPU. glibc raises its threshold
/// for a mapping of its own to the size of each such block freed, so the next pages, those of a window that changed
/// its density among them, land in the heap and fragment it: they stay resident long after they are gone. A fixed
/// threshold keeps every page in a mapping of its own. An allocator that does not take it (a sanitizer's) only keeps
/// more memory.
void giveLargeBlocksBack() {
#ifdef __GLIBC__
    ::mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_BYTES);
#endif
}

} // namespace

std::variant<std::unique_ptr<Runtime>, std::string> Runtime::open(const WindowOptions& options) {
    giveLargeBlocksBack();
    if (options.headless) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        return std::make_unique<Runtime>(nullptr, std::make_unique<Mixer>(),
                                         std::make_shared<Stage>(options.width, options.height));
    }

    auto opened = Window::open(options);
    if (const auto* problem = std::get_if<std::string>(&opened))
        return *problem;
    auto window = std::get<std::unique_ptr<Window>>(std::move(opened));
    const Renderer& renderer = window->renderer();
    auto stage = std::make_shared<Stage>(renderer.width(), renderer.height(), renderer.driverInfo());
    log::debug("Drawing {} x {} pixels with {}", stage->stageWidth(), stage->stageHeight(), stage->driverInfo());
    return std::make_unique<Runtime>(std::move(window), std::make_unique<Mixer>(), std::move(stage));
}

Runtime::Runtime(std::unique_ptr<Window> window, std::unique_ptr<Mixer> mixer, std::shared_ptr<Stage> stage)
    : mWindow(std::move(window)), mMixer(std::move(mixer)), mStage(std::move(stage)) {}

Runtime::~Runtime() = default;

Window* Runtime::window() {
    if (!mWindow) {
        auto opened = Window::open({.width = mStage->stageWidth(), .height = mStage->stageHeight(), .headless = true});
        if (auto* window = std::get_if<std::unique_ptr<Window>>(&opened))
            mWindow = std::move(*window);
        else
            log::warning("Cannot draw offscreen: {}", std::get<std::string>(opened));
    }
    return mWindow.get();
}

void Runtime::setIcon(const Bitmap& icon) {
    if (mWindow)
        mWindow->setIcon(icon);
}

void Runtime::run() {
    Input input(*mStage);
    auto lastFrame = RealTime::now();
    auto nextFrame = lastFrame;
    while (true) {
        // Input comes before the clock moves, so a tap acts on the picture that the player saw.
        const Input::Requests requests = input.poll();
        if (requests.quit)
            return;
        mIsShown = mIsShown && !requests.redraw;
        if (requests.redraw && mWindow)
            mStage->setWindowScale(mWindow->renderer().windowScale());

        const auto now = RealTime::now();
        advance(std::min(Seconds(now - lastFrame).count(), LONGEST_FRAME_SECONDS));
        lastFrame = now;
        draw();

        const auto period = std::chrono::duration_cast<RealTime::duration>(Seconds(1.0 / mStage->frameRate()));
        nextFrame = std::max(nextFrame + period, RealTime::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Runtime::advance(double seconds) {
    HttpClient::get().poll();
    Workers::get().deliver();
    Clock::get().advance(seconds);
    mStage->validate();
}

bool Runtime::draw() {
    if (!window())
        return false;
    Renderer& renderer = mWindow->renderer();
    renderer.uploadNextPage();

    mStage->draw(mNext);
    if (mIsShown && mNext.looksLike(mShown))
        return false;
    std::swap(mShown, mNext);
    renderer.draw(mShown);
    renderer.present();
    mIsShown = true;
    return true;
}

void Runtime::drawAgain() {
    if (!window())
        return;
    mWindow->renderer().draw(mShown);
    mWindow->renderer().present();
}

void Runtime::finishDrawing() {
    if (window())
        mWindow->renderer().finish();
}

Bitmap Runtime::capture() {
    if (!window())
        return {};
    mStage->draw(mShown);
    mIsShown = false;
    mWindow->renderer().draw(mShown);
    return mWindow->renderer().readPixels();
}

bool finishBackgroundWork(double patienceSeconds) {
    constexpr int POLL_MILLISECONDS = 5;
    const auto deadline = RealTime::now() + Seconds(patienceSeconds);
    while (HttpClient::get().isBusy() || Workers::get().isBusy()) {
        if (RealTime::now() > deadline)
            return false;
        Workers::get().wait();
        Workers::get().deliver();
        HttpClient::get().poll(POLL_MILLISECONDS);
    }
    return true;
}

bool showMessageWindow(const std::string& title, const std::string& text) {
    // Some systems draw the text on one line however long it is.
    constexpr std::size_t LINE_BYTES = 60;
    std::string lines;
    std::size_t lineStart = 0;
    for (std::size_t wordStart = 0; wordStart < text.size();) {
        const std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
        if (!lines.empty() && lines.size() - lineStart + (wordEnd - wordStart) >= LINE_BYTES) {
            lines.back() = '\n';
            lineStart = lines.size();
        }
        lines.append(text, wordStart, wordEnd - wordStart).push_back(' ');
        wordStart = wordEnd + 1;
    }
    if (!lines.empty())
        lines.pop_back();
    // SDL may draw the window from a child process, which would stay on the screen if the program were ended.
    const ChildrenEndWithUs guard;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) == 0;
}

} // namespace rt
