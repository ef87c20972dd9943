// The adapters' tests run them over the simulated phone, and read from the log what it showed.
#pragma once

#include "runtime/core/Clock.hpp"
#include "services/simulated/Simulated.hpp"
#include "support/runtime/LogCapture.hpp"
#include "support/runtime/TempFolder.hpp"

#include <gmock/gmock.h>

namespace mobile {

using services::DeviceKind;
using services::simulated::Outcome;
using services::simulated::script;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct PhoneTest : testing::Test {
    void switchOn(DeviceKind kind, const std::string& profile = "me") {
        services::install(kind, folder.path(), profile);
    }

    static void wait(double seconds = 3) {
        constexpr double FRAME_SECONDS = 0.05;
        for (double passed = 0; passed < seconds; passed += FRAME_SECONDS)
            rt::Clock::get().advance(FRAME_SECONDS);
    }

    /// The log's lines that hold the text.
    [[nodiscard]] std::vector<std::string> logged(const std::string& text) const {
        auto lines = log.lines;
        std::erase_if(lines, [&](const std::string& line) { return line.find(text) == std::string::npos; });
        return lines;
    }

    support::TempFolder folder;
    support::LogCapture log;
};

} // namespace mobile
