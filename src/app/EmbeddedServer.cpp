#include "app/EmbeddedServer.hpp"

#include "app/DatabaseLock.hpp"
#include "runtime/core/Log.hpp"
#include "server/store/Inspection.hpp"
#include "services/StoredObject.hpp"

#include <fmt/core.h>

#include <array>

namespace app {

namespace {

namespace fs = std::filesystem;
using Verdict = server::Inspection::Verdict;

/// What SQLite keeps beside a database, and what belongs to it: a write-ahead log left behind would be read into the
/// new file.
constexpr std::array<std::string_view, 3> COMPANIONS{"-wal", "-shm", "-journal"};

/// The server, and this game's place among those that play on its file, which it keeps for as long as it runs.
class LockedServer final : public server::GameServer {
public:
    LockedServer(std::unique_ptr<DatabaseLock> lock, std::unique_ptr<server::GameServer> server)
        : mLock(std::move(lock)), mServer(std::move(server)) {}

    [[nodiscard]] std::uint16_t port() const override { return mServer->port(); }
    [[nodiscard]] std::string url() const override { return mServer->url(); }

private:
    std::unique_ptr<DatabaseLock> mLock;
    std::unique_ptr<server::GameServer> mServer; ///< stopped before the lock is given up
};

/// A folder or the like where SQLite would make its log or shared memory stops every start, and holds nothing of the
/// database's: it is kept aside alone, and the database keeps its data.
void moveAsideCompanionsThatAreNotFiles(const fs::path& file) {
    for (const std::string_view suffix : {std::string_view("-wal"), std::string_view("-shm")}) {
        const fs::path companion = file.string() + std::string(suffix);
        std::error_code failure;
        const fs::file_status status = fs::symlink_status(companion, failure);
        if (!fs::exists(status) || fs::is_regular_file(status))
            continue;
        const fs::path aside = services::setAside(companion, failure);
        if (aside.empty())
            rt::log::warning("{} is not a file, and cannot be moved aside ({}).", companion.string(),
                             failure.message());
        else
            rt::log::warning("{} is not a file. It is kept as {}.", companion.string(), aside.string());
    }
}

/// The look at the file. SQLite makes the shared memory of a log that it finds, and leaves it when told not to touch
/// the log; that file is not the database's, and while no other game plays on it, no other process has it open.
server::Inspection inspectLeavingNothing(const fs::path& file, bool isAlone) {
    const fs::path shared = file.string() + "-shm";
    std::error_code failure;
    const bool wasThere = fs::exists(fs::symlink_status(shared, failure));
    server::Inspection inspection = server::inspect(file);
    if (isAlone && !wasThere)
        fs::remove(shared, failure);
    return inspection;
}

} // namespace

std::unique_ptr<server::GameServer> startEmbeddedServer(const server::Settings& settings, std::string& error) {
    const fs::path& file = settings.database;
    auto lock = DatabaseLock::waitToStart(file, error);
    if (!lock)
        return nullptr;
    if (lock->isAlone())
        moveAsideCompanionsThatAreNotFiles(file);

    const server::Inspection inspection = inspectLeavingNothing(file, lock->isAlone());
    if (inspection.verdict == Verdict::Newer) {
        error = fmt::format("the database {} was written by a newer version of Penvarro ({}), so this one leaves it "
                            "alone: start the newer version, or name another folder with --data",
                            file.string(), inspection.reason);
        return nullptr;
    }
    if (inspection.verdict == Verdict::Damaged) {
        if (!lock->isAlone()) {
            error = fmt::format("the database {} is damaged ({}), and another Penvarro is playing on it, so it stays "
                                "where it is: end the other game and start again",
                                file.string(), inspection.reason);
            return nullptr;
        }
        std::error_code failure;
        const fs::path aside = services::setAside(file, failure, COMPANIONS);
        if (aside.empty()) {
            error = fmt::format("the database {} is damaged ({}) and cannot be moved aside: {}", file.string(),
                                inspection.reason, failure.message());
            return nullptr;
        }
        rt::log::warning("The database {} is damaged ({}). It is kept as {}, and a new one is started.", file.string(),
                         inspection.reason, aside.string());
    }
    auto server = server::GameServer::start(settings, error);
    if (!server)
        return nullptr;
    lock->play();
    return std::make_unique<LockedServer>(std::move(lock), std::move(server));
}

} // namespace app
