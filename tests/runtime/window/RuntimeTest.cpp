#include "runtime/window/Runtime.hpp"

#include <gmock/gmock.h>

#include <cstdlib>

namespace rt {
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

} // namespace
} // namespace rt
