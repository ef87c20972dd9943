#include "tour/Tour.hpp"

#include <fmt/core.h>

namespace support {

Launch Tour::launch(Launch choices) {
    choices.width = GetParam();
    return choices;
}

void Tour::stop(GameDriver& game, const std::string& name) {
    const rt::Stage& stage = game.stage().stage();
    game.screenshot(
        fmt::format("{}/{}-{}x{}.png", PENVARRO_TOUR_FOLDER, name, stage.stageWidth(), stage.stageHeight()));
}

INSTANTIATE_TEST_SUITE_P(Width, Tour, testing::Values(1024, 1664), testing::PrintToStringParamName());

} // namespace support
