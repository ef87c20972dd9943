// Reading a file of ours that will be written again, without ever losing what it held.
#pragma once

#include "runtime/core/Json.hpp"

#include <filesystem>
#include <functional>
#include <optional>

namespace services {

/// The file's JSON object; an empty one when there is no file. A file that is unreadable, or that `isSound` rejects,
/// is renamed with a warning and counts as missing. Nothing when even that fails: the callers then never write to it.
[[nodiscard]] std::optional<rt::Json> readStoredObject(const std::filesystem::path& file,
                                                       const std::function<bool(const rt::Json&)>& isSound = {});

} // namespace services
