#include "runtime/window/Window.hpp"

#include "runtime/display/Surface.hpp"

#include <SDL.h>
#include <fmt/core.h>

namespace rt {
namespace {

/// With no display SDL falls back, without a word, on a driver that shows nothing.
bool isUnseenByAccident() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && (!wanted || driver != wanted);
}

/// Unloading a GPU driver is slow, and loses memory that it never frees.
void keepDriverLoaded() {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_LoadLibrary(nullptr);
}

} // namespace

std::variant<std::unique_ptr<Window>, std::string> Window::open(const WindowOptions& options) {
    if (options.headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM"); // trying Wayland would only print a complaint of its own
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.headless ? "1" : "0");

    auto window = std::make_unique<Window>();
    if (!window->mHasVideo || isUnseenByAccident())
        return "there is no display to open a window on (to run unseen, set SDL_VIDEODRIVER=offscreen)";

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_DisplayMode size{.w = options.width, .h = options.height};
    if (options.fullscreen) // a window manager may take its time, and the stage keeps the size that it starts with
        SDL_GetDesktopDisplayMode(0, &size);
    window->mWindow =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h, flags);
    if (!window->mWindow)
        return fmt::format("cannot open a window: {}", SDL_GetError());

    const Uint32 pacing = options.headless ? 0 : SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window->mWindow, -1, SDL_RENDERER_ACCELERATED | pacing);
    if (!renderer)
        return fmt::format("cannot draw with OpenGL: {}", SDL_GetError());
    window->mRenderer = std::make_unique<Renderer>(renderer);
    keepDriverLoaded();
    return window;
}

Window::Window() : mHasVideo(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}

Window::~Window() {
    mRenderer.reset();
    if (mWindow)
        SDL_DestroyWindow(mWindow);
    if (mHasVideo)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(mWindow, viewAsSurface(icon).get());
}

} // namespace rt
