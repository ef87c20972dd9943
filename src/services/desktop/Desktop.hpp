// The desktop has none of a phone's services: each says that it is not supported, does nothing and never answers.
#pragma once

#include "services/Device.hpp"

namespace services::desktop {

[[nodiscard]] Device makeDevice();

} // namespace services::desktop
