#include "ServerTest.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/core/Package.hpp"
#include "support/server/ServerProcess.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace server {
namespace {

namespace fs = std::filesystem;
using Hosting = ServerTest;
using support::ServerProcess;
using testing::HasSubstr;

TEST_F(Hosting, ServesTheDefaultPictures) {
    for (const char* name : {"empty.png", "largeempty.png"})
        EXPECT_THAT(ann.get(server->url() + "/games/zarn/" + name).body, testing::StartsWith("\x89PNG")) << name;
}

TEST_F(Hosting, ServesItsOwnFolderAndNothingElse) {
    settings.folder = folder.path();
    fs::copy_file(rt::dataFolder() / "server/catalogue.json", folder / "catalogue.json");
    restart();
    EXPECT_FALSE(ann.call("gameData").contains("dailyFiles"));

    fs::create_directories(folder / "www/daily");
    std::ofstream(folder / "www/daily/Menu.xml") << "<menu/>";
    fs::create_symlink(folder / "catalogue.json", folder / "www/daily/link.json");
    fs::create_directory_symlink(folder.path(), folder / "www/up");
    restart();

    const std::string root = server->url() + "/games/zarn/";
    EXPECT_EQ(ann.call("gameData")["dailyFiles"], Json::array({root + "daily/Menu.xml"}));
    EXPECT_EQ(ann.get(root + "daily/Menu.xml").body, "<menu/>");
    EXPECT_THAT(ann.get(server->endpoint() + "?version=1&userid=&callid=1&cmd=gameData", "example.org:81").body,
                HasSubstr("http://example.org:81/games/zarn/daily/Menu.xml"));

    for (const char* path : {"../catalogue.json", "%2e%2e/server.db", "daily/../../server.db", "/etc/passwd", "daily",
                             "daily/link.json", "up/server.db", ""})
        EXPECT_EQ(ann.get(root + path).status, 404) << path;
}

TEST_F(Hosting, ProcessesShareOneFileWithoutLosingAWrite) {
    std::vector<std::unique_ptr<ServerProcess>> processes(3);
    std::vector<std::jthread> starters;
    starters.reserve(processes.size());
    for (auto& process : processes)
        starters.emplace_back([&] { process = std::make_unique<ServerProcess>(folder / "shared.db"); });
    starters.clear();

    std::vector<std::jthread> players;
    unsigned firstCall = 0;
    for (const auto& process : processes) {
        ASSERT_NE(process->address(), "") << process->firstLine();
        Client player(process->endpoint(), "ann");
        player.setCallCount(firstCall += 1000);
        players.emplace_back([player]() mutable {
            for (int gain = 0; gain < 30; ++gain)
                player.call("gainCoins", {{"coins", "1"}});
        });
    }
    players.clear();
    EXPECT_EQ(Client(processes[0]->endpoint(), "ann").coins(), START_COINS + 90);
    for (const auto& process : processes)
        EXPECT_EQ(process->stop(SIGTERM), 0);
}

TEST_F(Hosting, TheProgramSaysWhyItCannotStart) {
    std::ofstream(folder / "notes.txt") << std::string(4096, 'x');
    SQLite::Database((folder / "future.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("PRAGMA user_version = 99");
    const struct {
        const char* database;
        std::string address;
        const char* reason;
    } cases[]{
        {"no/such/folder.db", "127.0.0.1:0", "cannot open the database"},
        {"notes.txt", "127.0.0.1:0", "not a database"},
        {"future.db", "127.0.0.1:0", "newer server"},
        {"fine.db", "127.0.0.1:" + std::to_string(server->port()), "Address already in use"},
        {"fine.db", "127.0.0.1:70000", "HOST:PORT"},
    };
    for (const auto& [database, address, reason] : cases) {
        ServerProcess process(folder / database, address);
        ASSERT_THAT(process.firstLine(), HasSubstr(reason));
        EXPECT_EQ(process.stop(0), 1) << reason;
    }
}

/// Noise over the first page of a table of a database that no server has open, where every read of the table begins.
void spoilTable(const fs::path& file, const std::string& table) {
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
    const auto pageSize = database.execAndGet("PRAGMA page_size").getInt64();
    SQLite::Statement root(database, "SELECT rootpage FROM sqlite_master WHERE name = ?");
    root.bind(1, table);
    ASSERT_TRUE(root.executeStep()) << table;
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekp((root.getColumn(0).getInt64() - 1) * pageSize);
    bytes << std::string(static_cast<std::size_t>(pageSize), '\x5a');
}

/// Everything the server writes to standard error while it lives.
class ErrorsCapture {
public:
    ErrorsCapture() : mSaved(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        const int file = open(mFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(file, STDERR_FILENO);
        close(file);
    }
    ErrorsCapture(const ErrorsCapture&) = delete;
    ErrorsCapture& operator=(const ErrorsCapture&) = delete;
    ~ErrorsCapture() { restore(); }

    std::string text() {
        restore();
        return rt::readFile(mFile).value_or("");
    }

private:
    void restore() {
        std::fflush(stderr);
        if (mSaved >= 0)
            dup2(mSaved, STDERR_FILENO), close(std::exchange(mSaved, -1));
    }

    support::TempFolder mFolder;
    fs::path mFile = mFolder / "errors";
    int mSaved;
};

/// A request that meets damage would meet it again however often it came, so it is refused, not failed, and the log
/// says why. A server that meets damage in its own start says so, and leaves the operator's file where it is.
TEST_F(Hosting, ADamagedDatabaseIsRefusedAndTheLogSaysWhy) {
    playMatch(ann, 3, bob, 2);
    server.reset();
    spoilTable(settings.database, "challenges");
    {
        ErrorsCapture errors;
        restart();
        const std::string url = server->endpoint() + "?version=1&userid=ann&callid=1&cmd=challengeData";
        const support::HttpReply reply = ann.get(url);
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(Json::parse(reply.body),
                  Json::parse(R"({"error":"the server's database is damaged","status":false})"));
        EXPECT_THAT(errors.text(), HasSubstr("challengeData is refused, as the database " + settings.database.string() +
                                             " is damaged (database disk image is malformed)"));
    }

    server.reset();
    spoilTable(settings.database, "users");
    const std::string before = rt::readFile(settings.database).value_or("");
    ServerProcess refused(settings.database);
    EXPECT_THAT(refused.firstLine(),
                HasSubstr("it is damaged (database disk image is malformed); it is left as it is"));
    EXPECT_EQ(refused.stop(0), 1);
    EXPECT_EQ(rt::readFile(settings.database), before);
}

/// Makes a file that even root cannot write, for as long as it lives: immutable where the file system allows it,
/// which root needs, or else read-only.
class Unwritable {
public:
    explicit Unwritable(fs::path file) : mFile(std::move(file)) { setImmutable(true); }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;
    ~Unwritable() { setImmutable(false); }

private:
    void setImmutable(bool isImmutable) {
        using enum fs::perms;
        if (isImmutable)
            fs::permissions(mFile, owner_read | group_read | others_read);
        const int descriptor = open(mFile.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        if (descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            std::ignore = ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
        }
        if (descriptor >= 0)
            close(descriptor);
        if (!isImmutable)
            fs::permissions(mFile, owner_read | owner_write);
    }

    fs::path mFile;
};

TEST_F(Hosting, ADatabaseThatCannotBeWrittenStopsTheStartAndLeavesNothingBehind) {
    server.reset();
    const fs::path& database = settings.database;
    {
        const Unwritable locked(database);
        if (access(database.c_str(), W_OK) == 0)
            GTEST_SKIP() << "this file system lets root write any file";
        ServerProcess refused(database);
        ASSERT_THAT(refused.firstLine(), HasSubstr("cannot be written"));
        EXPECT_EQ(refused.stop(0), 1);
        for (const char* leftover : {"-shm", "-wal"})
            EXPECT_FALSE(fs::exists(database.string() + leftover)) << leftover;
    }
    const fs::path shared = database.string() + "-shm";
    ServerProcess(database).stop(SIGKILL);
    ASSERT_TRUE(fs::exists(shared)) << "a server killed in its stride leaves its shared-memory file";
    {
        const Unwritable locked(shared);
        ServerProcess refused(database);
        ASSERT_THAT(refused.firstLine(), HasSubstr(shared.string() + " cannot be written"));
        EXPECT_EQ(refused.stop(0), 1);
    }
    ServerProcess started(database);
    ASSERT_NE(started.address(), "") << started.firstLine();
    EXPECT_EQ(Client(started.endpoint(), "ann").call("gainCoins", {{"coins", "5"}})["status"], true);
}

TEST_F(Hosting, AWriteThatFailsIsUndoneAndAskedForAgain) {
    SQLite::Database database(settings.database.string(), SQLite::OPEN_READWRITE);
    database.exec("CREATE TRIGGER full BEFORE INSERT ON replies BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const std::string url = server->endpoint() + "?version=1&userid=ann&callid=1&cmd=gainCoins&coins=5";
    EXPECT_EQ(ann.get(url).status, 503);
    EXPECT_EQ(ann.coins(), START_COINS);

    database.exec("DROP TRIGGER full");
    EXPECT_EQ(ann.get(url).status, 200);
    EXPECT_EQ(ann.coins(), START_COINS + 5);
}

} // namespace
} // namespace server
