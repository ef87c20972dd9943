// The entry object's first moments, before the framework takes over.
#include "penvarro/Penvarro.hpp"
#include "runtime/core/Clock.hpp"

#include <gtest/gtest.h>

namespace penvarro {
namespace {

struct Driver {
    const char* description;
    int frameRate;
};

class Startup : public testing::TestWithParam<Driver> {};

TEST_P(Startup, HalvesTheFrameRateOnlyWhereTheDriverRendersInSoftware) {
    rt::Stage stage(1024, 768, GetParam().description);
    stage.makeChild<Penvarro>(stage);
    EXPECT_EQ(stage.frameRate(), 60);

    // The root is made a quarter of a second after the entry object reaches the stage.
    rt::Clock::get().advance(0.3);
    ASSERT_NE(Penvarro::mApp, nullptr);
    EXPECT_EQ(stage.frameRate(), GetParam().frameRate);
}

INSTANTIATE_TEST_SUITE_P(, Startup,
                         testing::Values(Driver{"opengl, llvmpipe (LLVM 15.0.6, 256 bits), software rendering", 30},
                                         Driver{"OpenGL, SoftWare Rasterizer", 30},
                                         Driver{"opengl, Mesa Intel(R) UHD Graphics 620", 60}));

} // namespace
} // namespace penvarro
