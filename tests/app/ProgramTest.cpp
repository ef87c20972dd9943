// The program itself, as a shell starts it.
#include "runtime/core/Files.hpp"
#include "runtime/core/Package.hpp"
#include "runtime/core/Text.hpp"
#include "server/GameServer.hpp"
#include "services/Device.hpp"
#include "support/game/ServerWire.hpp"
#include "support/runtime/TempFolder.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

namespace app {
namespace {

using testing::HasSubstr;
using testing::Not;

class Program : public testing::Test {
protected:
    struct Ending {
        int status;
        std::string output; ///< both streams
    };

    /// Runs the script in an empty home folder, without a display. "$game" is the program.
    Ending shell(const std::string& script) {
        const auto game = std::filesystem::read_symlink("/proc/self/exe").replace_filename("penvarro");
        const std::string command =
            fmt::format("cd '{0}'; export HOME='{0}' SDL_AUDIODRIVER=dummy; game='{1}'; "
                        "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME; ({2}) >output 2>&1",
                        home.path().string(), game.string(), script);
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), rt::readFile(home / "output").value_or("")};
    }

    /// Runs a program off screen (the game, unless told otherwise) until its output has that line, then asks it to
    /// end.
    Ending playUntil(const std::string& line, const std::string& arguments = {},
                     const std::string& program = "\"$game\" --verbose") {
        return shell(fmt::format("SDL_VIDEODRIVER=offscreen {} {} & "
                                 "while kill -0 $! && ! grep -q '{}' output; do sleep 0.05; done; kill $!; wait $!",
                                 program, arguments, line));
    }

    void write(const std::string& name, std::string_view bytes) {
        ASSERT_TRUE(rt::writeFileAtomically(home / name, bytes));
    }

    /// A database that a server has made and closed, then given that version of the schema.
    static void makeDatabase(const std::filesystem::path& file, std::uint32_t version) {
        std::filesystem::create_directories(file.parent_path());
        std::string error;
        ASSERT_TRUE(server::GameServer::start({.database = file}, error)) << error;
        auto bytes = rt::readFile(file).value_or("");
        ASSERT_GT(bytes.size(), USER_VERSION_AT + 4);
        for (int shift = 24, at = USER_VERSION_AT; shift >= 0; shift -= 8, ++at)
            bytes[at] = static_cast<char>((version >> shift) & 0xFFU);
        ASSERT_TRUE(rt::writeFileAtomically(file, bytes));
    }

    /// Where SQLite keeps the schema's version in a file's header, big-endian.
    static constexpr int USER_VERSION_AT = 60;
    static constexpr std::uint32_t NEWER_SCHEMA = 9999;

    support::TempFolder home;
};

TEST_F(Program, TellsItsVersionAndOptionsWithoutADisplay) {
    EXPECT_THAT(shell("\"$game\" --version"), testing::FieldsAre(0, "Penvarro " + rt::packageVersion() + "\n"));
    EXPECT_THAT(shell("\"$game\" --help"), testing::FieldsAre(0, HasSubstr("--profile NAME")));
    EXPECT_FALSE(std::filesystem::exists(home / ".local"));
}

TEST_F(Program, RefusesBadInputWithOneLine) {
    write("list.json", "[]");
    write("typo.json", R"({"push.secrit": "hunter2"})");
    write("number.json", R"({"ios.storeId": 123})");
    write("host.json", R"({"server.host": "ftp://user:hunter2@example.com"})");
    const auto newer = home / "newer/penvarro.db";
    makeDatabase(newer, NEWER_SCHEMA);
    const auto newerBytes = rt::readFile(newer);
    // With a log beside it the header may not tell the whole truth, and SQLite is asked.
    const auto newerWithLog = home / "logged/penvarro.db";
    makeDatabase(newerWithLog, NEWER_SCHEMA);
    write("logged/penvarro.db-wal", "not much of a log");
    const auto newerWithLogBytes = rt::readFile(newerWithLog);

    const std::map<std::string, std::string> refusals{
        {"", "display"},
        {"--frobnicate", "--frobnicate"},
        {"--size", "--size"},
        {"--size big", "WIDTHxHEIGHT"},
        {"--size 1366x768x2", "WIDTHxHEIGHT"},
        {"--size 320x200", "960x640"},
        {"--size 99999x768", "8192"},
        {"--size 1000x1600", "at least 2000 wide"},
        {"--server localhost:8642", "scheme"},
        {"--server ''", "scheme"},
        {"--server http://example.com/games?x=1", "scheme"},
        {"--device toaster", "ios or android"},
        {"--profile ''", "--profile"},
        {"--data list.json/below", "cannot make the folder"},
        {"--data newer", "newer version"},
        {"--data logged", "newer version"},
        {"--config nowhere.json", "cannot be read"},
        {"--config list.json", "not a JSON object"},
        {"--config typo.json", "push.secrit"},
        {"--config number.json", "ios.storeId"},
        {"--config host.json", "server.host"},
    };
    for (const auto& [arguments, clue] : refusals) {
        const Ending ending = shell("\"$game\" " + arguments);
        EXPECT_EQ(ending.status, EXIT_FAILURE) << arguments;
        EXPECT_THAT(ending.output, testing::AllOf(HasSubstr(clue), Not(HasSubstr("hunter2")))) << arguments;
        EXPECT_EQ(std::ranges::count(ending.output, '\n'), 1) << arguments << ": " << ending.output;
    }

    // A database of a newer version is left alone.
    EXPECT_EQ(rt::readFile(newer), newerBytes);
    // Beside it, only the lock by which games take turns at starting on a folder.
    std::set<std::string> beside;
    for (const auto& entry : std::filesystem::directory_iterator(newer.parent_path()))
        beside.insert(entry.path().filename());
    EXPECT_THAT(beside, testing::ElementsAre("penvarro.db", "penvarro.db.lock"));
    EXPECT_EQ(rt::readFile(newerWithLog), newerWithLogBytes);
    EXPECT_EQ(rt::readFile(home / "logged/penvarro.db-wal"), "not much of a log");

    EXPECT_THAT(shell("mkdir bin && cp \"$game\" bin/ && bin/penvarro"),
                testing::FieldsAre(EXIT_FAILURE, HasSubstr("share/penvarro/art is missing")));
}

TEST_F(Program, NeedsNoSetUpAndEndsCleanly) {
    EXPECT_EQ(playUntil("player refresh").status, 0);

    const auto data = home / ".local/share/penvarro";
    EXPECT_TRUE(std::filesystem::exists(data / "penvarro.db"));
    EXPECT_TRUE(std::filesystem::exists(services::playerFile(data, "default")));
}

TEST_F(Program, StartsOnANewDatabaseWhenItsOwnIsDamaged) {
    write("data/penvarro.db", std::string(4096, 'x'));
    const Ending ending = playUntil("player refresh", "--data data");
    EXPECT_EQ(ending.status, 0);
    EXPECT_THAT(ending.output, HasSubstr("data/penvarro.db is damaged (file is not a database). It is kept as data/"
                                         "penvarro.db.unreadable, and a new one is started."));
    EXPECT_EQ(rt::readFile(home / "data/penvarro.db.unreadable"), std::string(4096, 'x'));
    EXPECT_TRUE(std::filesystem::exists(home / "data/penvarro.db"));
}

TEST_F(Program, RunsFromAnInstalledCopyThatWasMovedElsewhere) {
    const auto install =
        shell(fmt::format("'{}' --install '{}' --prefix \"$PWD/first place\"", PENVARRO_CMAKE, PENVARRO_BUILD_FOLDER));
    ASSERT_EQ(install.status, 0) << install.output;

    // A desktop finds the entry and the icon under the prefix; the entry starts the program where it was installed.
    const auto share = home / "first place/share";
    const auto entry = share / "applications/penvarro.desktop";
    EXPECT_THAT(shell(fmt::format("desktop-file-validate '{}'", entry.string())), testing::FieldsAre(0, ""));
    const auto text = rt::readFile(entry).value_or("");
    EXPECT_THAT(text, HasSubstr(fmt::format("\nExec=\"{}\"\n", (home / "first place/bin/penvarro").string())));
    EXPECT_THAT(text, HasSubstr("\nIcon=penvarro\n"));
    const auto icon = rt::readFile(share / "icons/hicolor/256x256/apps/penvarro.png").value_or("");
    ASSERT_GE(icon.size(), 24U);
    EXPECT_EQ(icon.substr(1, 3), "PNG");
    EXPECT_EQ(icon.substr(16, 8), std::string("\0\0\1\0\0\0\1\0", 8)) << "256 x 256";

    // Once moved, both programs still find their data beside them.
    ASSERT_EQ(shell("mv 'first place' moved").status, 0);
    EXPECT_EQ(playUntil("player refresh", {}, "moved/bin/penvarro --verbose").status, 0);
    EXPECT_TRUE(std::filesystem::exists(home / ".local/share/penvarro/penvarro.db"));
    EXPECT_THAT(playUntil("listening on", "--listen 127.0.0.1:0 --db server.db", "moved/bin/penvarro-server"),
                testing::FieldsAre(0, HasSubstr("listening on http://127.0.0.1:")));
}

TEST_F(Program, UsesTheConfiguredServerAndLogsNoKey) {
    std::string error;
    const auto elsewhere = server::GameServer::start({}, error);
    ASSERT_TRUE(elsewhere) << error;
    const support::ServerWire wire(elsewhere->url());

    // Every setting of the example gets a value: the hosts this server, the rest a secret.
    const auto example = rt::readFile(std::filesystem::path(PENVARRO_FIXTURES) / "../../docs/config.example.json");
    ASSERT_TRUE(example);
    const std::string withHosts = rt::replaceAll(*example, R"(host": "")", R"(host": ")" + wire.url() + "/\"");
    write("config.json", rt::replaceAll(withHosts, R"("")", R"("hunter2")"));

    const Ending ending = playUntil("player refresh", "--config config.json --data data --device android");
    EXPECT_EQ(ending.status, 0);
    EXPECT_THAT(ending.output, Not(HasSubstr("hunter2")));
    EXPECT_EQ(wire.sent("gameData").size(), 1);
    EXPECT_FALSE(std::filesystem::exists(home / "data/penvarro.db"));
}

} // namespace
} // namespace app
