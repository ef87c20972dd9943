// The fixture of journeys that run once on each simulated phone.
#pragma once

#include "services/simulated/Script.hpp"
#include "support/game/AccountSteps.hpp"
#include "support/game/Machine.hpp"
#include "support/runtime/LogCapture.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace support {

using services::simulated::Outcome;
using services::simulated::script;

// Runs the tests of a derived suite once per device name, which arrives as the test parameter and
// goes into the launch settings that phone() builds. The log capture belongs to the fixture, so it
// covers the whole test body.
struct OnEachPhone : testing::TestWithParam<const char*> {
    [[nodiscard]] static Launch phone(const std::string& profile = "default") {
        return {.profile = profile, .device = GetParam()};
    }

    /// How many lines of the log hold the text.
    [[nodiscard]] std::ptrdiff_t logged(const std::string& text) const {
        // A line that holds the text twice still counts once.
        return std::ranges::count_if(log.lines, [&](const auto& line) { return line.find(text) != std::string::npos; });
    }

    LogCapture log;
};

} // namespace support

// The device name becomes the end of the test's name, so it must be unique and hold only letters,
// digits or underscores.
#define ON_EACH_PHONE(Suite)                                                                                           \
    struct Suite : OnEachPhone {};                                                                                     \
    INSTANTIATE_TEST_SUITE_P(Phone, Suite, testing::Values("ios", "android"),                                          \
                             [](const auto& device) { return device.param; })
