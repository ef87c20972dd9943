#include "runtime/window/Runtime.hpp"

#include "runtime/display/InputEvents.hpp"
#include "runtime/display/Quad.hpp"
#include "runtime/window/Input.hpp"

#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace rt {

inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

namespace {

TEST(Runtime, RunsUnseenOnlyWhenAskedTo) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        ::unsetenv(variable);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_THAT(std::get<std::string>(Runtime::open({})), testing::HasSubstr("no display"));

    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const auto runtime = std::get<0>(Runtime::open({.width = 320, .height = 200}));
    EXPECT_EQ(runtime->stage().stageWidth(), 320);
    EXPECT_THAT(runtime->stage().driverInfo(), testing::HasSubstr("software"));
}

// The window is made wider and much taller than the stage: the stage doubles, with bars above and below it.
TEST(Runtime, ScalesTheStageIntoAResizedWindowAndPointsIntoItStill) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto runtime = std::get<0>(Runtime::open({.width = 320, .height = 200}));
    Stage& stage = runtime->stage();
    std::vector<Point> touched;
    stage.makeChild<Quad>(320, 200)->addEventListener(
        TouchEvent::TOUCH, &stage, [&](const TouchEvent& event) { touched.push_back(event.location(stage)); });
    Input input(stage);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_TRUE(window);

    SDL_SetWindowSize(window, 640, 600);
    EXPECT_TRUE(input.poll().redraw);
    SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN,
                               .windowID = SDL_GetWindowID(window),
                               .button = SDL_BUTTON_LEFT,
                               .state = SDL_PRESSED,
                               .x = 100,
                               .y = 150}};
    SDL_PushEvent(&press);
    input.poll();
    EXPECT_THAT(touched, testing::ElementsAre(Point{50, 25}));
    EXPECT_EQ(stage.stageWidth(), 320);
}

} // namespace
} // namespace rt
