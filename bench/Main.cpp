// The benchmark: one table of every figure, each beside its floor or its target.
#include "Jobs.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace bench {

Figures runJob(std::string_view name) {
    const std::string command = fmt::format("/proc/{}/exe --job {} 2>/dev/null", ::getpid(), name);
    Figures figures;
    FILE* output = ::popen(command.c_str(), "r");
    if (!output)
        return figures;
    char line[512];
    while (std::fgets(line, sizeof line, output)) {
        char key[256];
        double value = 0;
        if (std::sscanf(line, "figure %255s %lf", key, &value) == 2)
            figures[key] = value;
    }
    return ::pclose(output) == 0 ? figures : Figures();
}

int jobMain(std::string_view name) {
    Figures figures;
    if (name == "launch")
        figures = launchToLogin();
    else if (name == "frames")
        figures = busiestFrames();
    else if (name == "memory")
        figures = quickGameMemory();
    for (const auto& [key, value] : figures)
        fmt::print("figure {} {}\n", key, value);
    std::fflush(stdout);
    return figures.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}

std::vector<Row>& summary() {
    static std::vector<Row> rows;
    return rows;
}

void printSummary() {
    if (summary().empty())
        return;
    fmt::print("\n| the game's figure | measured | target | |\n|---|---:|---:|---|\n");
    for (const Row& row : summary()) {
        // A small allowance for rounding, so that a figure of exactly nothing passes a target of nothing.
        const bool holds = row.measured >= 0 && row.measured <= row.target + 0.05;
        fmt::print("| {} | {:.2f} {} | {:g} {} | {} |\n", row.what, row.measured, row.unit, row.target, row.unit,
                   holds ? "holds" : "MISSED");
    }
}

double memoryMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word.substr(0, word.size() - 1) == field)
            status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace bench

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--job")
        std::_Exit(bench::jobMain(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    bench::printSummary();
    benchmark::Shutdown();
    return 0;
}
