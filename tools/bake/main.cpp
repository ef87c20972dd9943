// The baker: turns the text sources in assets/ into what the game loads. The build runs it.
#include "bake/Oven.hpp"
#include "bake/Plan.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

// The try block spans the whole function, so any standard exception ends as one line on stderr and
// exit code 1.
int main(int argc, char** argv) try {
    CLI::App options("Bakes Penvarro's assets");
    bake::fs::path assets;
    bake::Oven oven;
    bool embedded = false;
    options.add_option("assets", assets, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    options.add_option("output", oven.output, "The folder to fill")->required();
    options.add_option("ledger", oven.ledger, "The file that remembers what is already baked")->required();
    options.add_flag("--embedded", embedded, "Bake the compiled-in pictures instead of the data folders");
    CLI11_PARSE(options, argc, argv);

    // The version is a hash of the running program, read through Linux's /proc, so a change to the
    // baker's code shows in it without a number kept by hand.
    oven.recipeVersion = std::to_string(std::hash<std::string>{}(bake::readFile("/proc/self/exe")));
    oven.bake(embedded ? bake::planEmbedded(assets) : bake::planData(assets));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return 1;
}
