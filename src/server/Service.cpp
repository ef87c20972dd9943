#include "server/Service.hpp"

#include "runtime/core/Package.hpp"
#include "server/commands/Commands.hpp"

#include <SQLiteCpp/Exception.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <ctime>

namespace server {

namespace {

constexpr int PROTOCOL_VERSION = 1;
constexpr std::int64_t MAX_CALL_ID = 0xFFFFFFFF;

Complaint checkKeys(const Command& command, Request& request) {
    using Kind = KeyRule::Kind;
    const int shortestId = command.access == Command::Access::Anyone ? 0 : 1;
    for (const KeyRule& rule : {KeyRule{"version", Kind::Integer, PROTOCOL_VERSION, PROTOCOL_VERSION},
                                KeyRule{"userid", Kind::Text, shortestId, MAX_ID_CHARACTERS},
                                KeyRule{"callid", Kind::Integer, 0, MAX_CALL_ID}})
        if (auto complaint = request.check(rule))
            return complaint;
    for (const KeyRule& rule : command.keys)
        if (auto complaint = request.check(rule))
            return complaint;
    return std::nullopt;
}

/// SQLite found the file corrupt, or not a database at all: no number of tries will mend that.
bool isDamage(const std::exception& problem) {
    const auto* failure = dynamic_cast<const SQLite::Exception*>(&problem);
    const int code = failure != nullptr ? failure->getErrorCode() & 0xFF : SQLITE_OK;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

} // namespace

std::filesystem::path folderOf(const Settings& settings) {
    return settings.folder.empty() ? rt::dataFolder() / "server" : settings.folder;
}

std::unique_ptr<Service> Service::open(const Settings& settings, std::vector<std::string> dailyPaths,
                                       std::string& error) {
    auto catalogue = Catalogue::load(folderOf(settings) / "catalogue.json", error);
    if (!catalogue)
        return nullptr;
    std::string reason = "it was written by a newer server";
    try {
        auto world = std::make_unique<World>(settings.database, std::move(*catalogue),
                                             settings.seed ? *settings.seed : rt::Random().next());
        world->database.runScript(fmt::format("PRAGMA cache_size = -{}", settings.cacheKilobytes));
        if (world->prepare())
            return std::make_unique<Service>(std::move(world), settings, std::move(dailyPaths));
    } catch (const std::exception& failure) {
        reason = failure.what();
        // An operator's file is not this program's to move.
        if (isDamage(failure))
            reason = fmt::format("it is damaged ({}); it is left as it is: mend it, or move it aside for a new one",
                                 failure.what());
        // SQLite then says only that the database is read-only. The file may well be in use by another server, so
        // it is not for this one to remove.
        const std::string shared = settings.database.string() + "-shm";
        if (access(shared.c_str(), F_OK) == 0 && access(shared.c_str(), W_OK) != 0)
            reason = fmt::format("its file {} cannot be written; remove it while no server uses the database", shared);
    }
    error = fmt::format("cannot open the database {}: {}", settings.database.string(), reason);
    return nullptr;
}

Service::Service(std::unique_ptr<World> world, const Settings& settings, std::vector<std::string> dailyPaths)
    : mWorld(std::move(world)), mNow(settings.now), mDailyPaths(std::move(dailyPaths)),
      mDatabaseFile(settings.database) {}

Service::~Service() = default;

Answer Service::answer(const Query& query, std::string_view origin) {
    Request request(query);
    const Command* command = findCommand(request.text("cmd"));
    if (command == nullptr)
        return {refuse(query.contains("cmd") ? "unknown command" : "cmd is missing").dump()};
    // Once changes are waiting, whatever comes next may read them, so it waits with them.
    const bool joinsBatch = mBatch != nullptr || command->access == Command::Access::Changes;
    if (joinsBatch && mIsBatchLost)
        return failure();
    try {
        if (auto complaint = checkKeys(*command, request))
            return {refuse(*complaint).dump()};
        if (joinsBatch && !mBatch)
            mBatch = std::make_unique<Transaction>(mWorld->database, Transaction::Mode::Write);
        return {.body = carryOut(*command, request, origin), .isHeld = joinsBatch};
    } catch (const std::exception& problem) {
        // SQLite may have rolled back the whole batch, and with it the commands before this one.
        mIsBatchLost = mBatch && !mWorld->database.isInTransaction();
        Answer answer = failure();
        if (isDamage(problem)) {
            // Sent again, it would meet the same pages: the client is told no, and the operator why.
            fmt::print(stderr, "server: {} is refused, as the database {} is damaged ({})\n", command->name,
                       mDatabaseFile.string(), problem.what());
            answer = {refuse("the server's database is damaged").dump()};
        } else {
            fmt::print(stderr, "server: {} failed: {}\n", command->name, problem.what());
        }
        answer.isHeld = mBatch != nullptr;
        return answer;
    }
}

bool Service::settle() {
    if (!mBatch)
        return true;
    bool isSettled = !mIsBatchLost;
    try {
        // Left alone, a batch of refusals would still write to the file.
        if (isSettled && mHasChanges) {
            mWorld->served.keep();
            mBatch->commit();
        }
    } catch (const std::exception& problem) {
        fmt::print(stderr, "server: a commit failed: {}\n", problem.what());
        isSettled = false;
    }
    mBatch.reset();
    mWorld->served.forget();
    mIsBatchLost = mHasChanges = false;
    return isSettled;
}

Answer Service::failure() {
    return {refuse("the server cannot reach its database").dump(), true};
}

std::string Service::carryOut(const Command& command, const Request& request, std::string_view origin) {
    World& world = *mWorld;
    const bool changes = command.access == Command::Access::Changes;
    Transaction transaction(world.database, changes ? Transaction::Mode::Write : Transaction::Mode::Read);
    if (auto earlier = changes ? world.replies.find(request) : std::nullopt)
        return *earlier;

    // Requests overtake the login that they follow, so an unknown sender is simply a new player.
    const std::string& userId = request.text("userid");
    Call call{.world = world,
              .request = request,
              .user = world.users.find(userId).value_or(world.newcomer(userId)),
              .now = mNow ? mNow() : std::time(nullptr),
              .origin = origin,
              .dailyPaths = mDailyPaths};
    if (call.user.isHouse())
        return refuse("that id belongs to a house player").dump();
    if (changes) {
        if (call.user.key == 0)
            world.users.add(call.user);
        world.users.markSeen(call.user, call.now);
    }

    rt::Json reply = command.run(call);
    if (reply.contains("error"))
        return reply.dump();
    reply["status"] = true;
    reply["served"] = changes ? world.served.next() : world.served.last();
    std::string body = reply.dump();
    if (changes)
        world.replies.add(request, body);
    transaction.commit();
    mHasChanges = mHasChanges || changes;
    return body;
}

} // namespace server
