// penvarro-server: the game server as a program, for playing across machines.

#include "server/GameServer.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/resource.h>

#include <charconv>
#include <csignal>
#include <cstdio>

namespace {

/// Takes "HOST:PORT", "[IPV6]:PORT" or ":PORT".
bool readAddress(std::string_view address, server::Settings& settings) {
    const std::size_t colon = address.rfind(':');
    if (colon == std::string_view::npos)
        return false;
    std::string_view host = address.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    if (!host.empty())
        settings.host = host;
    const char* end = address.data() + address.size();
    const auto [stop, error] = std::from_chars(address.data() + colon + 1, end, settings.port);
    return error == std::errc{} && stop == end;
}

/// The usual soft limit of 1024 files would turn players away long before memory does.
void allowManyConnections() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

int fail(const std::string& reason) {
    fmt::print(stderr, "penvarro-server: {}\n", reason);
    return EXIT_FAILURE;
}

} // namespace

// Errors come back as values. An exception that reaches this far is a fault, and is left to terminate with its stack.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    server::Settings settings{.cacheKilobytes = server::Settings::CROWD_CACHE_KILOBYTES};
    std::string address = "127.0.0.1:8642";
    std::string database = "penvarro-server.db";

    CLI::App options("The Penvarro game server. It believes the user id and the coin gains of every "
                     "request, so keep it on a network that you trust.");
    options.add_option("--listen", address, "Where to listen; port 0 picks a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    options.add_option("--db", database, "The SQLite file, made when it is missing")
        ->type_name("FILE")
        ->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    if (!readAddress(address, settings))
        return fail(fmt::format("--listen takes HOST:PORT, not \"{}\"", address));
    if (database.empty())
        return fail("--db takes the name of a file");
    settings.database = database;
    allowManyConnections();

    // Blocked before the server's thread exists, so that only sigwait below can receive them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::string error;
    const auto gameServer = server::GameServer::start(settings, error);
    if (!gameServer)
        return fail(error);
    fmt::print("listening on {}\n", gameServer->url());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
}
