// Reading a file of ours that will be written again, without ever losing what it held.
#pragma once

#include "runtime/core/Json.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace services {

/// Far more than any record of ours holds. A larger file is not read at all.
inline constexpr std::uintmax_t MAX_STORED_BYTES = 1 << 20;

/// The bytes of a plain file of at most MAX_STORED_BYTES; nothing for anything else.
[[nodiscard]] std::optional<std::string> readStoredBytes(const std::filesystem::path& file);

/// The file's JSON object; an empty one when there is no file. A file that is unreadable, larger than
/// MAX_STORED_BYTES, or that `isSound` rejects, is renamed with a warning and counts as missing. Nothing when even
/// that fails: the callers then never write to it.
[[nodiscard]] std::optional<rt::Json> readStoredObject(const std::filesystem::path& file,
                                                       const std::function<bool(const rt::Json&)>& isSound = {});

/// Renames the file, or folder, to the first free one of NAME.unreadable, NAME.unreadable-2, ... and each of its
/// companions (NAME followed by a suffix, such as "-wal") to the same new name followed by that suffix. No file is
/// ever overwritten. Returns the new name; an empty one, with the reason in `error`, when they could not all be moved,
/// and then everything is where it was.
[[nodiscard]] std::filesystem::path setAside(const std::filesystem::path& file, std::error_code& error,
                                             std::span<const std::string_view> companions = {});

} // namespace services
