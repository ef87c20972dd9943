// Runs the jobs that are out of date and keeps the output folder to exactly what the jobs make.
// A ledger remembers, for each job, a digest of its inputs and the files that it wrote.
#pragma once

#include "bake/Job.hpp"

namespace bake {

struct Oven {
    fs::path output;
    fs::path ledger;
    std::string recipeVersion; ///< anything that changes when the baker does; then all is redone

    /// Returns the names of the jobs that had to run.
    std::vector<std::string> bake(const Jobs& jobs) const;
};

} // namespace bake
