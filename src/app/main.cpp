// penvarro: the game.

#include "app/Application.hpp"
#include "runtime/core/Log.hpp"

#include <cctype>
#include <cstdio>
#include <vector>

namespace {

/// A request sent just before the window closed, such as a new name, still gets this long to arrive.
constexpr double LAST_REQUESTS_SECONDS = 0.5;

int fail(const std::string& reason) {
    fmt::print(stderr, "penvarro: {}\n", reason);
    return EXIT_FAILURE;
}

std::string capitalised(std::string text) {
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

} // namespace

// Errors come back as values. An exception that reaches this far is a fault, and is left to terminate with its stack.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    const auto parsed = app::parseOptions(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (const auto* farewell = std::get_if<app::Farewell>(&parsed)) {
        if (farewell->isError)
            return fail(farewell->text);
        fmt::print("{}\n", farewell->text);
        return EXIT_SUCCESS;
    }
    const auto& options = std::get<app::Options>(parsed);
    rt::log::setVerbose(options.verbose);

    const auto application = app::Application::prepare(options);
    if (const auto* error = std::get_if<std::string>(&application)) {
        // A player who started the game from a desktop sees no standard error.
        const int status = fail(*error);
        rt::showMessageWindow("Penvarro cannot start", capitalised(*error) + ".");
        return status;
    }
    const auto runtime = rt::Runtime::open(options.window);
    if (const auto* error = std::get_if<std::string>(&runtime))
        return fail(*error);

    std::get<0>(application)->launch(*std::get<0>(runtime));
    std::get<0>(runtime)->run();
    rt::finishBackgroundWork(LAST_REQUESTS_SECONDS);
    return EXIT_SUCCESS;
}
