// Fetches a picture and decodes it in the background. No queue, cache or retry.
#pragma once

#include "runtime/display/Bitmap.hpp"

#include <functional>

namespace rt {

/// The callback runs exactly once, between frames, with nothing when the picture could not be had.
void loadPicture(const std::string& url, std::function<void(std::optional<Bitmap>)> callback);

} // namespace rt
