// The deployment's settings file: a JSON object of texts and switches, all optional. docs/config.example.json has
// every key.
#pragma once

#include "penvarro/Deployment.hpp"

#include <filesystem>
#include <variant>

namespace app {

/// The settings, or one line that says what is wrong with the file. That line never quotes a value.
[[nodiscard]] std::variant<penvarro::Deployment, std::string> readConfig(const std::filesystem::path& file);

} // namespace app
