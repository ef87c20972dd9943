// Reading and writing whole files, and the one error that stops a baking job.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// A fault in a source file. The oven reports it and fails the build.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// File contents by path, relative to the output folder.
using Files = std::map<std::string, std::string>;

[[nodiscard]] std::string readFile(const fs::path& path);

/// Leaves a file that already holds these bytes untouched, so nothing downstream is rebuilt.
void writeIfChanged(const fs::path& path, std::string_view bytes);

/// Every file below a folder, sorted; none when the folder does not exist.
[[nodiscard]] std::vector<fs::path> filesBelow(const fs::path& folder);

} // namespace bake
