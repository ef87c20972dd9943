// The server without its HTTP: takes a decoded query and gives the JSON reply. Each command is one
// transaction, which is on disk before the reply is returned. For one thread at a time.
#pragma once

#include "server/Request.hpp"
#include "server/Settings.hpp"

#include <memory>
#include <vector>

namespace server {

class World;
struct Command;

struct Answer {
    std::string body;
    /// The database failed. Unlike a refusal, this is worth sending again.
    bool isFailure = false;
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

private:
    std::string carryOut(const Command& command, const Request& request, std::string_view origin);

    std::unique_ptr<World> mWorld;
    std::function<std::int64_t()> mNow;
    std::vector<std::string> mDailyPaths;
};

/// The folder of the catalogue and www/ that these settings mean.
[[nodiscard]] std::filesystem::path folderOf(const Settings& settings);

} // namespace server
