// The benchmark: one table of every figure, each beside its floor or its target.
#include "Jobs.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace bench {

Figures runJob(std::string_view name) {
    // The shell that popen starts has a /proc/self of its own, so the path names this process by
    // its pid to start the same program again. The child's stderr is dropped.
    const std::string command = fmt::format("/proc/{}/exe --job {} 2>/dev/null", ::getpid(), name);
    Figures figures;
    FILE* output = ::popen(command.c_str(), "r");
    if (!output)
        return figures;
    char line[512];
    while (std::fgets(line, sizeof line, output)) {
        char key[256];
        double value = 0;
        // Whatever else the game prints is skipped, as only lines such as "figure launch_s 0.8"
        // fill both fields.
        if (std::sscanf(line, "figure %255s %lf", key, &value) == 2)
            figures[key] = value;
    }
    // A failed exit discards even the figures already read.
    return ::pclose(output) == 0 ? figures : Figures();
}

// An unknown name leaves the figures empty, which counts as a failure. For "login-1366x768" the
// part after the dash becomes the window's size.
int jobMain(std::string_view name) {
    Figures figures;
    if (name == "launch")
        figures = launchToLogin();
    else if (name == "frames")
        figures = busiestFrames();
    else if (name == "memory")
        figures = quickGameMemory();
    else if (name == "window-growth")
        figures = windowGrowth();
    else if (name.starts_with("login-"))
        figures = loginMemory(name.substr(std::string_view("login-").size()));
    for (const auto& [key, value] : figures)
        fmt::print("figure {} {}\n", key, value);
    // main() leaves through _Exit, which need not flush stdio, so figures still buffered for the
    // pipe could be lost.
    std::fflush(stdout);
    return figures.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}

std::vector<Row>& summary() {
    static std::vector<Row> rows;
    return rows;
}

namespace {

/// Each run's time and counters by the benchmark's name, for the summary.
Figures recorded;

class Recorder : public benchmark::ConsoleReporter {
public:
    Recorder() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            // The time is per iteration in the run's own unit, and the multiplier is how many of
            // that unit make a second: 0.5 ms becomes 0.5 * 1e6 / 1e3 = 500 us.
            recorded[name + " us"] = run.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& [counter, value] : run.counters)
                recorded[fmt::format("{} {}", name, counter)] = value.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// Gives -1 for a benchmark that was not run, for instance when a filter left it out; row() then
// adds no line.
double at(std::string_view key) {
    const auto found = recorded.find(key);
    return found == recorded.end() ? -1 : found->second;
}

/// The figures of the other benchmarks, beside the targets that they are held to.
void addOtherFigures() {
    const auto row = [](std::string what, std::string unit, double target, double measured, bool isFloor = false) {
        if (measured >= 0)
            summary().push_back({std::move(what), std::move(unit), target, {}, measured, isFloor});
    };
    row("a footballer sampled and batched, a frame", "us", 20, at("FigureFrame us"));
    row("a footballer: allocations a frame once warm", "", 0, at("FigureFrame allocations"));
    row("a footballer: draw calls", "", 1, at("FigureFrame draw calls"));
    row("re-dressing a footballer", "us", 1000, at("FigureRedress us"));
    // Without this check two missing medians would give -1 / -1 = 1, and show up as a figure that
    // holds.
    if (at("ListScrollFrame/20/repeats:7_median us") > 0)
        row("scrolling 10,000 rows against 20, medians of 7 runs", "times", 1.25,
            at("ListScrollFrame/10000/repeats:7_median us") / at("ListScrollFrame/20/repeats:7_median us"));
    // The keys are the full names that the library builds, settings included, so a change to a
    // benchmark's iterations or timing must be made here too.
    const std::string scales = "serverScales/{}/iterations:5000/manual_time times_floor";
    row("challengeData: 100,000 users against 1,000", "times", 2,
        at(fmt::format(fmt::runtime(scales), "challengeData")));
    row("randomGame: 100,000 users against 1,000", "times", 2, at(fmt::format(fmt::runtime(scales), "randomGame")));
    row("stored turns against a bare commit loop", "%", 60,
        at("serverStoresTurns/iterations:10/manual_time percent_of_floor"), true);
    row("1,000 open connections: the server's peak", "MB", 100,
        at("serverHoldsConnections/iterations:2/real_time peak_MB"));
}

} // namespace

void printSummary() {
    addOtherFigures();
    if (summary().empty())
        return;
    fmt::print("\n| figure | measured | target | |\n|---|---:|---:|---|\n");
    for (const Row& row : summary()) {
        // Half the last digit shown, so that a figure of exactly nothing passes a target of nothing.
        constexpr double ROUNDING = 0.005;
        // A figure that is not a number fails here whichever way its target points. With a target
        // of at most 0, 0.004 holds and 0.01 does not.
        const bool holds = std::isfinite(row.measured) && (row.isFloor ? row.measured >= row.target - ROUNDING
                                                                       : row.measured <= row.target + ROUNDING);
        const std::string unit = row.unit.empty() ? "" : " " + row.unit;
        if (!row.hasTarget)
            fmt::print("| {} | {:.2f}{} | no target | shown |\n", row.what, row.measured, unit);
        else
            fmt::print("| {} | {:.2f}{} | {}{:g}{} | {} |\n", row.what, row.measured, unit,
                       row.isFloor ? "at least " : "at most ", row.target, unit, holds ? "holds" : "MISSED");
    }
}

double memoryMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    // Each word loses its last character before the comparison, so "VmRSS:" matches VmRSS and the
    // number after it is read. A field that is not found gives 0.
    for (std::string word; status >> word;)
        if (word.substr(0, word.size() - 1) == field)
            status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace bench

int main(int argc, char** argv) {
    // Handled before the benchmark library sees the arguments. _Exit skips the destructors of
    // static objects, so the game's singletons are not torn down.
    if (argc == 3 && std::string_view(argv[1]) == "--job")
        std::_Exit(bench::jobMain(argv[2]));
    benchmark::Initialize(&argc, argv);
    bench::Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    bench::printSummary();
    benchmark::Shutdown();
    return 0;
}
