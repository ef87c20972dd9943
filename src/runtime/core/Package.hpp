// What the installed program knows about itself.
#pragma once

#include <filesystem>
#include <string>

namespace rt {

[[nodiscard]] std::string packageVersion();

/// The packaged data folders: share/penvarro, beside the folder of the running program.
[[nodiscard]] std::filesystem::path dataFolder();

/// A fixed text that describes the runtime and this machine.
[[nodiscard]] std::string deviceDescription();

} // namespace rt
