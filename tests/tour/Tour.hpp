// The tour writes a picture of every screen and panel into the build's tour/ folder. Each area of the game has a file
// of its own here, and each walk in it runs once for every screen size:
//
//     TEST_P(Tour, Help) {
//         GameDriver game(launch());
//         game.enterAsGuest("Alice");
//         game.tap("action=help");
//         stop(game, "help");
//     }
#pragma once

#include "support/game/Machine.hpp"

#include <gtest/gtest.h>

namespace support {

/// The parameter is the screen's width.
class Tour : public testing::TestWithParam<int> {
protected:
    /// The launch, at this walk's screen size.
    [[nodiscard]] static Launch launch(Launch choices = {});
    /// Saves NAME-WIDTHxHEIGHT.png.
    static void stop(GameDriver& game, const std::string& name);
};

} // namespace support
