// The game started on a data folder that something has spoilt: the database of its own server and the player's
// record. Whatever was there is kept, and the player reaches the login screen and the list.
#include "app/Application.hpp"
#include "runtime/core/Files.hpp"
#include "services/Device.hpp"
#include "support/game/Machine.hpp"
#include "support/game/RemotePlayer.hpp"
#include "support/runtime/LogCapture.hpp"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

namespace support {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A database that a server has made, with a player in it, closed cleanly: one file, no write-ahead log.
std::string soundDatabase(const fs::path& folder) {
    const fs::path file = folder / "sound.db";
    {
        std::string error;
        const auto server = server::GameServer::start({.database = file, .seed = 1}, error);
        EXPECT_TRUE(server) << error;
        if (server) {
            const RemotePlayer ann(server->url(), "Ann");
        }
    }
    return rt::readFile(file).value_or("");
}

std::string noise(std::size_t bytes) {
    std::string text(bytes, '\0');
    for (std::size_t i = 0; i < bytes; ++i)
        text[i] = static_cast<char>((i * 2654435761U) >> 13U);
    return text;
}

/// The kinds of damage. Each leaves the database at `file` as it would be found.
struct Damage {
    std::string name;
    std::function<void(const fs::path& file, const std::string& sound)> spoil;
    /// False for a damage that the server copes with: the file then stays where it was.
    bool isKeptAside = true;
};

void write(const fs::path& file, const std::string& bytes) {
    ASSERT_TRUE(rt::writeFileAtomically(file, bytes));
}

const std::vector<Damage>& damages() {
    static const std::vector<Damage> all{
        {"garbage", [](const fs::path& file, const std::string&) { write(file, noise(64 * 1024)); }},
        {"cut in half",
         [](const fs::path& file, const std::string& sound) { write(file, sound.substr(0, sound.size() / 2)); }},
        {"a spoilt header",
         [](const fs::path& file, const std::string& sound) { write(file, noise(16) + sound.substr(16)); }},
        {"a dropped table",
         [](const fs::path& file, const std::string& sound) {
             write(file, sound);
             SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("DROP TABLE replies");
         }},
        {"a folder in its place", [](const fs::path& file, const std::string&) { fs::create_directories(file); }},
        {"a garbage write-ahead log",
         [](const fs::path& file, const std::string& sound) {
             write(file, sound);
             write(file.string() + "-wal", noise(40'000));
         },
         false},
        {"a flipped page among the last matches",
         [](const fs::path& file, const std::string& sound) {
             constexpr std::size_t PAGE = 4096;
             write(file, sound.substr(0, sound.size() - PAGE) + noise(PAGE));
         },
         false},
    };
    return all;
}

/// What stands at that path: a file's bytes, or "a folder".
std::string contentsOf(const fs::path& path) {
    return fs::is_directory(path) ? "a folder" : rt::readFile(path).value_or("nothing");
}

TEST(DataFolder, ADamagedDatabaseIsKeptAsideAndANewOneStarted) {
    Machine machine;
    const TempFolder scratch;
    const std::string sound = soundDatabase(scratch.path());
    ASSERT_FALSE(sound.empty());
    const fs::path file = app::Application::databaseFile(machine.dataFolder());

    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(machine.dataFolder());
        fs::create_directories(machine.dataFolder());
        damage.spoil(file, sound);
        const std::string damaged = contentsOf(file);

        machine.run({}, [&](GameDriver& game) {
            game.enterAsGuest("Alice");
            EXPECT_TRUE(game.canTap("challenge"));
        });

        const fs::path aside = file.string() + ".unreadable";
        if (damage.isKeptAside) {
            EXPECT_EQ(contentsOf(aside), damaged);
            EXPECT_TRUE(fs::is_regular_file(file));
        } else {
            EXPECT_FALSE(fs::exists(aside));
        }
    }
}

TEST(DataFolder, TheLogSaysWhereTheDamagedDatabaseWent) {
    const TempFolder data;
    const fs::path file = app::Application::databaseFile(data.path());
    ASSERT_TRUE(rt::writeFileAtomically(file, noise(8192)));
    ASSERT_TRUE(rt::writeFileAtomically(file.string() + ".unreadable", "an older one"));
    ASSERT_TRUE(rt::writeFileAtomically(file.string() + "-wal", "its log"));

    const LogCapture log;
    GameDriver game({.data = data.path()});
    game.enterAsGuest("Alice");

    const std::string aside = file.string() + ".unreadable-2";
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::AllOf(HasSubstr(file.string() + " is damaged"),
                                                                  HasSubstr("kept as " + aside))));
    EXPECT_EQ(contentsOf(aside), noise(8192));
    EXPECT_EQ(contentsOf(aside + "-wal"), "its log");
    EXPECT_EQ(contentsOf(file.string() + ".unreadable"), "an older one");
}

/// Records that the server would refuse for ever, and one far larger than any real record.
TEST(DataFolder, ARecordThatTheServerWouldAlwaysRefuseIsSetAsideForANewGuest) {
    const std::string longId(100'000, '7');
    const std::map<std::string, std::string> records{
        {"a long id", R"({"player": {"gameID": ")" + longId + R"(", "name": "Ann", "firstTime": false}})"},
        {"a bell in the id", R"({"player": {"gameID": "ann\u0007", "name": "Ann", "firstTime": false}})"},
        {"a long e-mail login",
         R"({"player": {"authType": "email", "authId": ")" + std::string(300, 'a') + R"(@example.com"}})"},
        {"a line feed in the name", R"({"player": {"gameID": "ann", "name": "Ann\nBoleyn", "firstTime": false}})"},
        {"a huge name", R"({"player": {"gameID": "ann", "name": ")" + std::string(3 << 20, 'n') + R"("}})"},
    };

    Machine machine;
    const fs::path file = services::playerFile(machine.dataFolder(), "default");
    for (const auto& [what, record] : records) {
        SCOPED_TRACE(what);
        fs::remove_all(file.parent_path());
        ASSERT_TRUE(rt::writeFileAtomically(file, record));

        machine.run({}, [&](GameDriver& game) {
            EXPECT_TRUE(game.shows("action=guest"));
            game.enterAsGuest("Alice");
            EXPECT_THAT(game.userID(), testing::MatchesRegex("[-0-9A-F]{36}"));
            EXPECT_EQ(game.wire().sent("login").at(0).at("userid"), game.userID());
            EXPECT_TRUE(game.canTap("challenge"));
        });
        EXPECT_EQ(rt::readFile(file.string() + ".unreadable"), record);
    }
}

} // namespace
} // namespace support
