/*
 * Empties SDL's event queue and passes touches, wheel turns, keys and text on to the stage.
 * handle() sorts the events by type; wishes to quit or redraw are gathered in the Requests that
 * poll() returns. The mouse and the fingers both become touches, told apart by their ids. mFingers
 * remembers between events which fingers are down, and mMouse where the pointer was last.
 */
#include "runtime/window/Input.hpp"

#include "runtime/core/Text.hpp"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace rt {
namespace {

// Finger ids start at 1, so they never meet this one.
constexpr int MOUSE_TOUCH_ID = 0;

// Other keys are not passed on as keys; the characters they type arrive as SDL_TEXTINPUT.
constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},       {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_ESCAPE, Key::Escape}, {SDLK_TAB, Key::Tab},
};

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

/// A finger is reported as a share of the whole window, bars and all. The renderer knows where the stage lies in it.
Point fingerOnStage(const SDL_TouchFingerEvent& finger, const Stage& stage) {
    SDL_Window* window = SDL_GetWindowFromID(finger.windowID);
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    // Without a renderer the share is taken of the stage itself, as if there were no bars.
    if (!renderer)
        return {double{finger.x} * stage.stageWidth(), double{finger.y} * stage.stageHeight()};
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    float x = 0;
    float y = 0;
    // In a window 1000 wide with a stage of 800 at its own scale and bars of 100 at both sides, a
    // finger at 0.25 is at 250 in the window and at 150 on the stage. A plain share of the stage
    // would give 200.
    SDL_RenderWindowToLogical(renderer, truncateToInt(finger.x * width), truncateToInt(finger.y * height), &x, &y);
    return {x, y};
}

} // namespace

Input::Requests Input::poll() {
    Requests requests;
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event, requests);
    return requests;
}

void Input::handle(const SDL_Event& event, Requests& requests) {
    switch (event.type) {
    case SDL_QUIT:
        requests.quit = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event, requests);
        break;
    case SDL_MOUSEMOTION:
        // Motion with the left button held is a drag; any other motion is only hovering.
        handleMouse(event.motion.state & SDL_BUTTON_LMASK ? TouchPhase::Moved : TouchPhase::Hover, event.motion.x,
                    event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            handleMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                        event.button.y);
        break;
    case SDL_MOUSEWHEEL:
        // The turn is reported at the last known mouse position. SDL counts turns away from the
        // user as positive, and the stage gets the opposite sign.
        mStage.inputWheel(mMouse, {event.wheel.preciseX, -event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
        handleFinger(TouchPhase::Began, event);
        break;
    case SDL_FINGERMOTION:
        handleFinger(TouchPhase::Moved, event);
        break;
    case SDL_FINGERUP:
        handleFinger(TouchPhase::Ended, event);
        break;
    case SDL_KEYDOWN:
        handleKey(event);
        break;
    case SDL_TEXTINPUT:
        mStage.inputText(event.text.text);
        break;
    default:
        break;
    }
}

// The game counts as deactivated when it is out of sight, not when another window merely has the keyboard.
void Input::handleWindow(const SDL_Event& event, Requests& requests) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        mStage.setActive(false);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        mStage.setActive(true);
        // A window that comes back needs a redraw as well.
        [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        requests.redraw = true;
        break;
    default:
        break;
    }
}

void Input::handleMouse(TouchPhase phase, int x, int y) {
    mMouse = {static_cast<double>(x), static_cast<double>(y)};
    mStage.inputTouch({MOUSE_TOUCH_ID, phase, mMouse});
}

void Input::handleFinger(TouchPhase phase, const SDL_Event& event) {
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return; // a touchpad already moves the mouse

    // A finger keeps its slot while it is down, and a new one takes the first free slot or a slot
    // added at the end. If fingers 1 and 2 are down and the first lifts, the next to land becomes
    // 1 and the other stays 2. Slots are emptied and not erased, because erasing would shift the
    // ids of the fingers behind them.
    auto slot = std::ranges::find(mFingers, std::optional(event.tfinger.fingerId));
    if (slot == mFingers.end())
        slot = std::ranges::find(mFingers, std::optional<std::int64_t>());
    if (slot == mFingers.end())
        slot = mFingers.emplace(slot);
    *slot = phase == TouchPhase::Ended ? std::nullopt : std::optional(event.tfinger.fingerId);

    const Point position = fingerOnStage(event.tfinger, mStage);
    mStage.inputTouch({static_cast<int>(slot - mFingers.begin()) + 1, phase, position});
}

void Input::handleKey(const SDL_Event& event) {
    if (isPaste(event.key.keysym)) {
        // The text belongs to the caller and has to be released with SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
        if (clipboard)
            mStage.inputText(clipboard.get());
    }
    // Neither V nor Insert is in the table, so a paste sends its text and no key.
    for (const auto& [code, key] : KEYS)
        if (code == event.key.keysym.sym)
            mStage.inputKey(key);
}

} // namespace rt
