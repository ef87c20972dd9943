// A unit of baking: it is redone only when its inputs differ from last time.
#pragma once

#include "bake/Drawing.hpp"
#include "bake/Files.hpp"

#include <functional>

namespace bake {

struct Job {
    std::string name;   ///< unique, and the same from run to run
    std::string inputs; ///< all the text that the result depends on
    std::function<Files()> run;
};

using Jobs = std::vector<Job>;

/// The inputs of a job that rasterises these drawings.
[[nodiscard]] std::string inputsOf(const std::vector<Drawing>& drawings);

/// Bakes an atlas at `path`, which has no extension.
[[nodiscard]] Job atlasJob(const std::string& path, std::vector<Drawing> drawings);

/// Writes ready-made bytes to `path`.
[[nodiscard]] Job fileJob(const std::string& path, const std::string& bytes);

} // namespace bake
