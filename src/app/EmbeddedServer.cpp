#include "app/EmbeddedServer.hpp"

#include "runtime/core/Log.hpp"
#include "server/store/Inspection.hpp"
#include "services/StoredObject.hpp"

#include <fmt/core.h>

#include <array>

namespace app {

namespace {

using Verdict = server::Inspection::Verdict;

/// What SQLite keeps beside a database, and what belongs to it: a write-ahead log left behind would be read into the
/// new file.
constexpr std::array<std::string_view, 3> COMPANIONS{"-wal", "-shm", "-journal"};

} // namespace

std::unique_ptr<server::GameServer> startEmbeddedServer(const server::Settings& settings, std::string& error) {
    const std::filesystem::path& file = settings.database;
    const server::Inspection inspection = server::inspect(file);
    if (inspection.verdict == Verdict::Newer) {
        error = fmt::format("the database {} was written by a newer version of Penvarro ({}), so this one leaves it "
                            "alone: start the newer version, or name another folder with --data",
                            file.string(), inspection.reason);
        return nullptr;
    }
    if (inspection.verdict == Verdict::Damaged) {
        std::error_code failure;
        const std::filesystem::path aside = services::setAside(file, failure, COMPANIONS);
        if (aside.empty()) {
            error = fmt::format("the database {} is damaged ({}) and cannot be moved aside: {}", file.string(),
                                inspection.reason, failure.message());
            return nullptr;
        }
        rt::log::warning("The database {} is damaged ({}). It is kept as {}, and a new one is started.", file.string(),
                         inspection.reason, aside.string());
    }
    return server::GameServer::start(settings, error);
}

} // namespace app
