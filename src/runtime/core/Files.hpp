// Whole files in and out. Bytes are held in strings throughout the game.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path);

/// After a crash the file holds either its old or its new contents. Makes missing folders.
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace rt
