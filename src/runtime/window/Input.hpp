// Turns SDL's events into the stage's input.
#pragma once

#include "runtime/display/Stage.hpp"

#include <cstdint>
#include <vector>

union SDL_Event;

namespace rt {

class Input {
public:
    struct Requests {
        bool quit = false;
        bool redraw = false; ///< the window's contents were lost, or it has a new size
    };

    explicit Input(Stage& stage) : mStage(stage) {}

    /// Passes on everything that has happened since the last call.
    Requests poll();

private:
    void handle(const SDL_Event& event, Requests& requests);
    void handleWindow(const SDL_Event& event, Requests& requests);
    void handleMouse(TouchPhase phase, int x, int y);
    void handleFinger(TouchPhase phase, const SDL_Event& event);
    void handleKey(const SDL_Event& event);

    Stage& mStage;
    Point mMouse;
    std::vector<std::optional<std::int64_t>> mFingers; // SDL's id for each of our touch ids, less one
};

} // namespace rt
