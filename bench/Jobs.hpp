// The game's figures come from jobs that each run the whole game in a process of their own, since its singletons live
// for the process. The benchmark starts itself again with "--job NAME" and reads back what the job measured.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Stage;
}

namespace bench {

using Figures = std::map<std::string, double, std::less<>>;

/// Runs the job in a child process. Empty when it failed.
[[nodiscard]] Figures runJob(std::string_view name);

/// The child's side: runs the job and prints its figures. Gives the exit code.
int jobMain(std::string_view name);

// The jobs.
[[nodiscard]] Figures launchToLogin();
[[nodiscard]] Figures busiestFrames();
[[nodiscard]] Figures quickGameMemory();
/// SIZE is the window's, as WIDTHxHEIGHT.
[[nodiscard]] Figures loginMemory(std::string_view size);
[[nodiscard]] Figures windowGrowth();

/// A line of the summary: a figure of the game beside its target.
struct Row {
    std::string what;
    std::string unit;
    double target = 0; ///< the most that passes, or the least
    std::function<double(const Figures&)> figure;
    double measured = 0;
    bool isFloor = false;  ///< the target is the least that passes
    bool hasTarget = true; ///< false for a figure that is only shown
};

/// Filled as the game's benchmarks run, and printed at the end.
[[nodiscard]] std::vector<Row>& summary();

/// Makes what watches a run, once the window is up: it joins the clock, and ends the run. Kept until the run ends.
using Watcher = std::function<std::shared_ptr<void>(rt::Stage&)>;
/// Runs the whole game on the offscreen drivers, with a data folder of its own and these options, until it quits.
/// False when it could not start.
[[nodiscard]] bool runGame(std::vector<std::string> arguments, const Watcher& watch);

/// VmHWM or VmRSS of this process, in MB.
[[nodiscard]] double memoryMegabytes(std::string_view field);

} // namespace bench
