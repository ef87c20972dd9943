// A phone without the phone. Its services answer after a moment, as Script says, and write to the debug log what a
// real one would show. They draw nothing, contact nobody and charge nothing.
#pragma once

#include "services/Device.hpp"
#include "services/simulated/Script.hpp"

namespace services::simulated {

/// The file holds what a phone would remember: its identifiers, the social session, unconsumed purchases.
[[nodiscard]] Device makeDevice(DeviceKind kind, const std::filesystem::path& file);

} // namespace services::simulated
