// The game's figures against their targets, each from a job that runs the whole game in a process of its own.
#include "Jobs.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <limits>

namespace bench {

namespace {

/// The figures of one job as counters, and as rows of the summary that main() prints at the end.
void measure(benchmark::State& state, std::string_view job, const std::vector<Row>& rows) {
    Figures figures;
    for ([[maybe_unused]] auto iteration : state) {
        figures = runJob(job);
        state.SetIterationTime(1);
    }
    if (figures.empty())
        return state.SkipWithError(fmt::format("the job \"{}\" failed", job).c_str());
    for (const auto& [key, value] : figures)
        state.counters[key] = value;
    for (Row row : rows) {
        row.measured = row.figure(figures);
        summary().push_back(row);
    }
}

/// Not a number when the job gave no such figure, so that it never passes, whatever its target.
double at(const Figures& figures, std::string_view key) {
    const auto found = figures.find(key);
    return found == figures.end() ? std::numeric_limits<double>::quiet_NaN() : found->second;
}

double ratio(const Figures& figures, std::string_view whole, std::string_view floor) {
    return at(figures, whole) / at(figures, floor);
}

void GameLaunch(benchmark::State& state) {
    measure(state, "launch",
            {{"launch to the login buttons", "s", 1.0, [](const Figures& f) { return at(f, "launch_s"); }},
             {"CPU on the still login screen", "% of a core", 2,
              [](const Figures& f) { return at(f, "still_cpu_percent"); }}});
}

void GameFrames(benchmark::State& state) {
    measure(state, "frames",
            {{"replay: the game's work, 99th percentile", "ms", 0.5,
              [](const Figures& f) { return at(f, "replay_work_p99_ms"); }},
             {"replay: whole frame / driver alone", "times", 1.25,
              [](const Figures& f) { return ratio(f, "replay_whole_ms", "replay_floor_ms"); }},
             {"list of 1,000: the game's work, 99th percentile", "ms", 0.5,
              [](const Figures& f) { return at(f, "list_work_p99_ms"); }},
             {"list of 1,000: whole frame / driver alone", "times", 1.25,
              [](const Figures& f) { return ratio(f, "list_whole_ms", "list_floor_ms"); }},
             {"draw calls, most in any screen seen", "calls", 20,
              [](const Figures& f) { return at(f, "most_draw_calls"); }},
             {"loading the match", "s", 0.5, [](const Figures& f) { return at(f, "match_loading_s"); }},
             {"loading the match: longest frame", "ms", 50,
              [](const Figures& f) { return at(f, "match_loading_longest_frame_ms"); }},
             {"peak memory, game and server", "MB", 350, [](const Figures& f) { return at(f, "peak_MB"); }}});
}

void GameMemory(benchmark::State& state) {
    measure(state, "memory",
            {// The caches fill over these games, and what they count of themselves is not all that the allocator
             // holds for them: a figure to follow, with no target.
             {.what = "heap growth from 5 to 50 quick games beyond what the reply and database caches count, as they "
                      "fill",
              .unit = "MB",
              .figure = [](const Figures& f) { return at(f, "growth_beyond_caches_5_to_50_MB"); },
              .hasTarget = false},
             {"heap growth from 450 to 650 quick games, both caches full, nothing taken off", "MB", 0,
              [](const Figures& f) { return at(f, "heap_growth_450_to_650_MB"); }}});
}

void GameLoginMemory(benchmark::State& state, std::string_view size, double target) {
    measure(state, fmt::format("login-{}", size),
            {{fmt::format("peak memory to the login screen at {}", size), "MB", target,
              [](const Figures& f) { return at(f, "peak_MB"); }}});
}

void GameWindowGrowth(benchmark::State& state) {
    measure(state, "window-growth",
            {{.what = "login screen grown from 1366 x 768 to 2048 x 1152: until its art is at the new density",
              .unit = "s",
              .figure = [](const Figures& f) { return at(f, "grow_s"); },
              .hasTarget = false},
             {"login screen grown from 1366 x 768 to 2048 x 1152: longest frame", "ms", 50,
              [](const Figures& f) { return at(f, "grow_longest_frame_ms"); }},
             {"and back to 1366 x 768: longest frame", "ms", 50,
              [](const Figures& f) { return at(f, "shrink_longest_frame_ms"); }},
             {.what = "the still login screen before: longest frame",
              .unit = "ms",
              .figure = [](const Figures& f) { return at(f, "still_longest_frame_ms"); },
              .hasTarget = false},
             {.what = "peak memory, login screen grown and back",
              .unit = "MB",
              .figure = [](const Figures& f) { return at(f, "peak_MB"); },
              .hasTarget = false}});
}

} // namespace

BENCHMARK_CAPTURE(GameLoginMemory, 1366x768, "1366x768", 300)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
// No more than the 512 MB that the login screen took when every picture was baked at twice its design size.
BENCHMARK_CAPTURE(GameLoginMemory, 2048x1536, "2048x1536", 512)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(GameWindowGrowth)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(GameLaunch)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(GameFrames)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(GameMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace bench
