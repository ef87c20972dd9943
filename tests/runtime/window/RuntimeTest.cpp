#include "runtime/window/Runtime.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/display/InputEvents.hpp"
#include "runtime/display/Quad.hpp"
#include "runtime/window/Input.hpp"

#include <SDL.h>
#include <gmock/gmock.h>
#include <malloc.h>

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

// A window that changes its density decodes a new set of pages, each tens of megabytes, and lets the old ones go. Once
// one page had been freed, the allocator used to take the next ones into its heap, where they stayed resident: three
// changes and back grew the game by 100 MB.
TEST(Runtime, GivesEveryPageBackToTheSystemWhenItIsFreed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps blocks as it likes";
#endif
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto runtime = std::get<0>(Runtime::open({.width = 320, .height = 200, .headless = true}));
    constexpr int SIDE = 2048;
    constexpr std::size_t PAGE_BYTES = std::size_t{SIDE} * SIDE * sizeof(std::uint32_t);
    for (int page = 1; page <= 3; ++page) {
        const std::size_t mappedBefore = ::mallinfo2().hblkhd;
        auto pixels = std::make_unique<Bitmap>(SIDE, SIDE, 0xFF2FA84F);
        EXPECT_GE(::mallinfo2().hblkhd, mappedBefore + PAGE_BYTES) << "page " << page << " went into the heap";
        pixels.reset();
        EXPECT_LT(::mallinfo2().hblkhd, mappedBefore + PAGE_BYTES) << "page " << page << " was kept";
    }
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
