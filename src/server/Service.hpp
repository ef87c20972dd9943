// The server without its HTTP: takes a decoded query and gives the JSON reply. For one thread at a time.
//
// Each command takes effect whole or not at all. Commands that come together share one sync to disk: the first that
// changes something opens a write transaction, it and every command after it run as savepoints of that one, and
// settle() commits them all. Their answers are held until then, so nothing is answered before it is on disk.
//
//     for (const Query& query : burst) answers.push_back(service.answer(query, origin));
//     if (!service.settle()) markHeldAnswersFailed(answers);
#pragma once

#include "server/Request.hpp"
#include "server/Settings.hpp"

#include <memory>
#include <vector>

namespace server {

class World;
class Transaction;
struct Command;

struct Answer {
    std::string body;
    /// The database failed. Unlike a refusal, this is worth sending again. A damaged database is refused: sending
    /// again would meet the same damage.
    bool isFailure = false;
    /// Not to be sent before settle() has succeeded.
    bool isHeld = false;
};

class Service {
public:
    /// Null with a one-line reason in `error` when the catalogue or the database is of no use.
    /// `dailyPaths` are the daily screen's files, as paths from the origin.
    [[nodiscard]] static std::unique_ptr<Service> open(const Settings& settings, std::vector<std::string> dailyPaths,
                                                       std::string& error);

    Service(std::unique_ptr<World> world, const Settings& settings, std::vector<std::string> dailyPaths);
    ~Service();

    /// `origin` is "http://HOST:PORT" as the sender knows this server.
    [[nodiscard]] Answer answer(const Query& query, std::string_view origin);

    /// Puts the changes behind the held answers on disk. When that fails, none of them has taken effect, so each is
    /// answered with `failure()`.
    [[nodiscard]] bool settle();

    /// The failure answer, for a held answer whose changes did not reach the disk.
    [[nodiscard]] static Answer failure();

private:
    std::string carryOut(const Command& command, const Request& request, std::string_view origin);

    std::unique_ptr<World> mWorld;
    std::function<std::int64_t()> mNow;
    std::vector<std::string> mDailyPaths;
    std::filesystem::path mDatabaseFile; ///< for the log
    /// Open from the first changing command until settle(). Declared after the world, whose database it uses.
    std::unique_ptr<Transaction> mBatch;
    bool mIsBatchLost = false;
    bool mHasChanges = false; ///< some command of the batch has changed something
};

/// The folder of the catalogue and www/ that these settings mean.
[[nodiscard]] std::filesystem::path folderOf(const Settings& settings);

} // namespace server
