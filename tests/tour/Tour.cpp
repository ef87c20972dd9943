/*
 * Ties each walk to the screen width in its test parameter: launch() applies it before the game
 * starts, and stop() puts the stage's actual size into the picture's name.
 */
#include "tour/Tour.hpp"

#include <fmt/core.h>

namespace support {

constexpr int SMALLEST_WIDTH = 960;
constexpr int SMALLEST_HEIGHT = 640;

// The width in `choices` is always overwritten; the height is replaced only for 960, which becomes
// 960x640.
Launch Tour::launch(Launch choices) {
    choices.width = GetParam();
    if (choices.width == SMALLEST_WIDTH)
        choices.height = SMALLEST_HEIGHT;
    return choices;
}

void Tour::stop(GameDriver& game, const std::string& name) {
    const rt::Stage& stage = game.stage().stage();
    game.screenshot(
        fmt::format("{}/{}-{}x{}.png", PENVARRO_TOUR_FOLDER, name, stage.stageWidth(), stage.stageHeight()));
}

INSTANTIATE_TEST_SUITE_P(Width, Tour, testing::Values(1024, 1664), testing::PrintToStringParamName());
// By hand, with --gtest_also_run_disabled_tests.
INSTANTIATE_TEST_SUITE_P(DISABLED_Small, Tour, testing::Values(SMALLEST_WIDTH), testing::PrintToStringParamName());

} // namespace support
