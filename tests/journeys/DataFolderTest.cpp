// The game started on a data folder that something has spoilt: the database of its own server and the player's
// record. Whatever was there is kept, and the player reaches the login screen and the list.
#include "app/Application.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/core/Text.hpp"
#include "services/Device.hpp"
#include "support/game/Machine.hpp"
#include "support/game/RemotePlayer.hpp"
#include "support/runtime/LogCapture.hpp"

#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

namespace support {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// A database that a server has made, with a player in it, closed cleanly: one file, no write-ahead log.
fs::path soundDatabase(const fs::path& folder) {
    const fs::path file = folder / "sound.db";
    fs::create_directories(folder);
    std::string error;
    const auto server = server::GameServer::start({.database = file, .seed = 1}, error);
    EXPECT_TRUE(server) << error;
    if (server) {
        const RemotePlayer ann(server->url(), "Ann");
    }
    return file;
}

/// The same, as the version before the last left it: a step of the schema short.
fs::path previousVersion(const fs::path& folder) {
    const fs::path file = soundDatabase(folder);
    SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("DROP TABLE served; PRAGMA user_version = 1");
    return file;
}

std::string noise(std::size_t bytes) {
    std::string text(bytes, '\0');
    for (std::size_t i = 0; i < bytes; ++i)
        text[i] = static_cast<char>((i * 2654435761U) >> 13U);
    return text;
}

void write(const fs::path& file, const std::string& bytes) {
    ASSERT_TRUE(rt::writeFileAtomically(file, bytes));
}

/// The sound database with noise over the first page of that table or index, where every read of it begins.
std::string noiseOverRootOf(const fs::path& sound, const std::string& name) {
    SQLite::Database database(sound.string(), SQLite::OPEN_READONLY);
    const auto pageSize = static_cast<std::size_t>(database.execAndGet("PRAGMA page_size").getInt64());
    SQLite::Statement root(database, "SELECT rootpage FROM sqlite_master WHERE name = ?");
    root.bind(1, name);
    EXPECT_TRUE(root.executeStep()) << name;
    const auto at = (static_cast<std::size_t>(root.getColumn(0).getInt64()) - 1) * pageSize;
    std::string bytes = rt::readFile(sound).value_or("");
    return bytes.replace(at, pageSize, noise(pageSize));
}

/// The kinds of damage. Each leaves the database at `file` as it would be found.
struct Damage {
    std::string name;
    std::function<void(const fs::path& file, const fs::path& sound)> spoil;
    /// What is kept aside: the database, with nothing more, or the one of its companions that has this suffix; none
    /// for a damage that the server copes with, and then the player's data stays where it was.
    std::optional<std::string> keptAside = "";
};

std::string bytesOf(const fs::path& sound) {
    return rt::readFile(sound).value_or("");
}

void copyOf(const fs::path& sound, const fs::path& file) {
    write(file, bytesOf(sound));
}

const std::vector<Damage>& damages() {
    const auto noiseOver = [](const std::string& name) {
        return [name](const fs::path& file, const fs::path& sound) { write(file, noiseOverRootOf(sound, name)); };
    };
    static const std::vector<Damage> all{
        {"garbage", [](const fs::path& file, const fs::path&) { write(file, noise(64 * 1024)); }},
        {"cut in half",
         [](const fs::path& file, const fs::path& sound) {
             const std::string bytes = bytesOf(sound);
             write(file, bytes.substr(0, bytes.size() / 2));
         }},
        {"a spoilt header",
         [](const fs::path& file, const fs::path& sound) { write(file, noise(16) + bytesOf(sound).substr(16)); }},
        {"noise in the header behind SQLite's name for its files",
         [](const fs::path& file, const fs::path& sound) {
             const std::string bytes = bytesOf(sound);
             write(file, bytes.substr(0, 16) + noise(84) + bytes.substr(100));
         }},
        {"a dropped table",
         [](const fs::path& file, const fs::path& sound) {
             copyOf(sound, file);
             SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("DROP TABLE replies");
         }},
        {"noise over the players", noiseOver("users")},
        {"noise over the players' index", noiseOver("sqlite_autoindex_users_1")},
        {"noise over the last change's number", noiseOver("served")},
        {"noise over the matches", noiseOver("challenges")},
        {"a flipped page among the last matches",
         [](const fs::path& file, const fs::path& sound) {
             constexpr std::size_t PAGE = 4096;
             const std::string bytes = bytesOf(sound);
             write(file, bytes.substr(0, bytes.size() - PAGE) + noise(PAGE));
         }},
        {"a folder in its place", [](const fs::path& file, const fs::path&) { fs::create_directories(file); }},
        {"a link to itself", [](const fs::path& file, const fs::path&) { fs::create_symlink(file.filename(), file); }},
        {"a link to nothing", [](const fs::path& file, const fs::path&) { fs::create_symlink("gone.db", file); }},
        {"a garbage write-ahead log",
         [](const fs::path& file, const fs::path& sound) {
             copyOf(sound, file);
             write(file.string() + "-wal", noise(40'000));
         },
         std::nullopt},
        {"a folder where the log goes",
         [](const fs::path& file, const fs::path& sound) {
             copyOf(sound, file);
             fs::create_directories(file.string() + "-wal");
         },
         "-wal"},
        {"a folder where the shared memory goes",
         [](const fs::path& file, const fs::path& sound) {
             copyOf(sound, file);
             fs::create_directories(file.string() + "-shm");
         },
         "-shm"},
    };
    return all;
}

/// What stands at that path: a file's bytes, "a folder", or where a link leads.
std::string contentsOf(const fs::path& path) {
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(path, error)))
        return "a link to " + fs::read_symlink(path, error).string();
    return fs::is_directory(path, error) ? "a folder" : rt::readFile(path).value_or("nothing");
}

/// The names of the players in that database who are not the house's.
std::set<std::string> playersIn(const fs::path& file) {
    std::set<std::string> names;
    SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement rows(database, "SELECT name FROM users WHERE kind <> 'house'");
    while (rows.executeStep())
        names.insert(rows.getColumn(0).getString());
    return names;
}

TEST(DataFolder, ADamagedDatabaseIsKeptAsideAndANewOneStarted) {
    Machine machine;
    const TempFolder scratch;
    const fs::path sound = soundDatabase(scratch.path());
    const fs::path file = app::Application::databaseFile(machine.dataFolder());

    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(machine.dataFolder());
        fs::create_directories(machine.dataFolder());
        damage.spoil(file, sound);
        const std::string damaged = contentsOf(file.string() + damage.keptAside.value_or(""));

        machine.run({.ownServer = true}, [&](GameDriver& game) {
            game.enterAsGuest("Alice");
            EXPECT_TRUE(game.canTap("challenge"));
        });

        const std::string aside = file.string() + damage.keptAside.value_or("") + ".unreadable";
        EXPECT_TRUE(fs::is_regular_file(file));
        if (damage.keptAside) {
            EXPECT_EQ(contentsOf(aside), damaged);
            // Nothing was beside the damaged file, and the look at it left nothing there either.
            for (const std::string_view companion : {"-wal", "-shm"})
                EXPECT_FALSE(fs::exists(file.string() + ".unreadable" + std::string(companion))) << companion;
        }
        if (!damage.keptAside || !damage.keptAside->empty()) {
            EXPECT_FALSE(fs::exists(file.string() + ".unreadable"));
            EXPECT_THAT(playersIn(file), testing::IsSupersetOf({"Ann", "Alice"}));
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
    GameDriver game({.data = data.path(), .ownServer = true});
    game.enterAsGuest("Alice");

    const std::string aside = file.string() + ".unreadable-2";
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::AllOf(HasSubstr(file.string() + " is damaged"),
                                                                  HasSubstr("kept as " + aside))));
    EXPECT_EQ(contentsOf(aside), noise(8192));
    EXPECT_EQ(contentsOf(aside + "-wal"), "its log");
    EXPECT_FALSE(fs::exists(aside + "-shm"));
    EXPECT_EQ(contentsOf(file.string() + ".unreadable"), "an older one");
}

/// Whatever the folder holds, games started together judge it as one would alone: a database in use or being brought
/// up to date is never taken for a damaged one, and a damaged one is set aside once, both then playing on the new one.
TEST(DataFolder, GamesStartedTogetherShareOneDatabase) {
    const TempFolder scratch;
    const fs::path sound = soundDatabase(scratch.path() / "sound");
    const fs::path previous = previousVersion(scratch.path() / "previous");
    const std::map<std::string, std::function<void(const fs::path&)>> folders{
        {"an empty folder", [](const fs::path&) {}},
        {"the previous version's database", [&](const fs::path& file) { copyOf(previous, file); }},
        {"a damaged database", [](const fs::path& file) { write(file, noise(8192)); }},
    };
    constexpr int TRIES = 10;
    const std::vector<std::string> names{"anna", "ben", "cleo", "dev"};

    for (const auto& [what, fill] : folders) {
        for (int attempt = 0; attempt < TRIES; ++attempt) {
            SCOPED_TRACE(fmt::format("{}, try {}", what, attempt + 1));
            Machine machine;
            const fs::path file = app::Application::databaseFile(machine.dataFolder());
            fs::create_directories(machine.dataFolder());
            fill(file);
            std::vector<Launch> launches;
            for (const std::string& name : names)
                launches.push_back({.profile = name, .ownServer = true});

            machine.runTogether(launches, [&](GameDriver& game, const Launch& launch) {
                game.enterAsGuest(launch.profile);
                EXPECT_TRUE(game.canTap("challenge"));
            });

            EXPECT_EQ(fs::exists(file.string() + ".unreadable"), what == "a damaged database");
            EXPECT_FALSE(fs::exists(file.string() + ".unreadable-2"));
            EXPECT_THAT(playersIn(file), testing::IsSupersetOf(std::set<std::string>(names.begin(), names.end())));
        }
    }
}

/// Runs the script in a shell, in a home of its own and without a display; "$game" is the game's program. Gives what
/// it printed on either stream.
std::string shell(const fs::path& home, const std::string& script) {
    const auto game = fs::read_symlink("/proc/self/exe").replace_filename("penvarro");
    const std::string command =
        fmt::format("cd '{0}'; export HOME='{0}' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy; "
                    "unset DISPLAY WAYLAND_DISPLAY; game='{1}'; ({2}) >output 2>&1",
                    home.string(), game.string(), script);
    EXPECT_NE(std::system(command.c_str()), -1);
    return rt::readFile(home / "output").value_or("");
}

/// Noise over the first page of the players, written into the file in place, as a failing disk would.
void spoilInPlace(const fs::path& file, const fs::path& sound) {
    const std::string spoilt = noiseOverRootOf(sound, "users");
    const std::string bytes = bytesOf(file);
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    for (std::size_t at = 0; at < std::min(bytes.size(), spoilt.size()); ++at) {
        if (bytes[at] != spoilt[at]) {
            stream.seekp(static_cast<std::streamoff>(at));
            stream.put(spoilt[at]);
        }
    }
}

TEST(DataFolder, ADamagedDatabaseOnWhichAnotherGamePlaysStaysWhereItIs) {
    Machine machine;
    const TempFolder home;
    const fs::path sound = soundDatabase(home.path() / "sound");
    const fs::path file = app::Application::databaseFile(machine.dataFolder());
    fs::create_directories(machine.dataFolder());
    copyOf(sound, file);

    // Anna plays, until the test ends her game.
    const std::string data = machine.dataFolder().string();
    EXPECT_THAT(shell(home.path(), fmt::format("\"$game\" --verbose --data '{}' --profile anna >anna 2>&1 & "
                                               "echo $! >anna.pid; while kill -0 $! && ! grep -q 'player refresh' "
                                               "anna; do sleep 0.05; done; cat anna",
                                               data)),
                HasSubstr("player refresh"));
    const std::string anna(rt::trim(rt::readFile(home.path() / "anna.pid").value_or("")));
    spoilInPlace(file, sound);
    const std::string damaged = bytesOf(file);

    // Ben's game finds the damage, and leaves the file to her.
    EXPECT_THAT(shell(home.path(), fmt::format("\"$game\" --verbose --data '{}' --profile ben >ben 2>&1 & "
                                               "while kill -0 $! && ! grep -q 'player refresh' ben; do sleep 0.05; "
                                               "done; kill $!; wait $!; echo \"ended $?\"; cat ben",
                                               data)),
                testing::AllOf(HasSubstr(file.string() + " is damaged"),
                               HasSubstr("another Penvarro is playing on it, so it stays where it is"),
                               HasSubstr("ended 1")));
    EXPECT_TRUE(bytesOf(file) == damaged) << "the file has changed";
    EXPECT_FALSE(fs::exists(file.string() + ".unreadable"));

    // Once she has gone, the next game keeps it aside and starts a new one.
    ASSERT_FALSE(anna.empty());
    shell(home.path(), fmt::format("kill {0}; while kill -0 {0}; do sleep 0.05; done", anna));
    machine.run({.profile = "ben", .ownServer = true}, [&](GameDriver& game) {
        game.enterAsGuest("Ben");
        EXPECT_TRUE(game.canTap("challenge"));
    });
    EXPECT_TRUE(fs::is_regular_file(file.string() + ".unreadable"));
    EXPECT_THAT(playersIn(file), testing::AllOf(testing::Contains("Ben"), Not(testing::Contains("Ann"))));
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
