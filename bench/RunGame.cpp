/*
 * Starts the whole application without a real screen or sound, in a temporary data folder, and
 * blocks in its loop until it quits.
 */
#include "Jobs.hpp"
#include "app/Application.hpp"
#include "support/runtime/TempFolder.hpp"

#include <cstdlib>

namespace bench {

bool runGame(std::vector<std::string> arguments, const Watcher& watch) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const support::TempFolder data;
    arguments.insert(arguments.begin(), {"--data", data.path().string()});

    const auto parsed = app::parseOptions(arguments);
    const auto* options = std::get_if<app::Options>(&parsed);
    if (!options)
        return false;
    auto application = app::Application::prepare(*options);
    auto runtime = rt::Runtime::open(options->window);
    if (application.index() != 0 || runtime.index() != 0)
        return false;

    rt::Runtime& loop = *std::get<0>(runtime);
    // Called before the launch, so that the watcher sees the start too; the pointer keeps it alive
    // until the loop has returned.
    const std::shared_ptr<void> watching = watch(loop.stage());
    std::get<0>(application)->launch(loop);
    loop.run();
    return true;
}

} // namespace bench
