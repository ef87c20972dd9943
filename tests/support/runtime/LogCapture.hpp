// Collects the log's lines for as long as it lives.
#pragma once

#include "runtime/core/Log.hpp"

#include <string>
#include <vector>

namespace support {

struct LogCapture {
    LogCapture() {
        rt::log::setSink([this](rt::log::Level level, std::string_view line) {
            lines.emplace_back(line);
            if (level == rt::log::Level::Warning)
                warnings.emplace_back(line);
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { rt::log::setSink({}); }

    std::vector<std::string> lines;
    std::vector<std::string> warnings;
};

} // namespace support
