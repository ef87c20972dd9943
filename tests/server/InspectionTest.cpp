// The look at a database before a server opens it, while another process changes the file.
#include "server/store/Inspection.hpp"

#include "server/GameServer.hpp"
#include "support/runtime/TempFolder.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <thread>

namespace server {
namespace {

/// Another process brings the file up from the previous version of the schema and back, as fast as it can: every
/// state that it commits is sound, so every look must find it usable.
TEST(Inspection, AFileThatChangesMeanwhileIsJudgedOnOneStateOfIt) {
    const support::TempFolder folder;
    const std::filesystem::path file = folder.path() / "changing.db";
    {
        std::string error;
        ASSERT_TRUE(GameServer::start({.database = file}, error)) << error;
    }
    // Stopped and joined however the test ends.
    const std::jthread migrations([&](const std::stop_token& stop) {
        SQLite::Database database(file.string(), SQLite::OPEN_READWRITE, 10'000);
        database.exec("PRAGMA synchronous = OFF");
        while (!stop.stop_requested()) {
            database.exec("BEGIN IMMEDIATE; DROP TABLE served; PRAGMA user_version = 1; COMMIT");
            database.exec("BEGIN IMMEDIATE; CREATE TABLE served (number INTEGER NOT NULL); "
                          "INSERT INTO served VALUES (0); PRAGMA user_version = 2; COMMIT");
        }
    });

    constexpr int LOOKS = 300;
    for (int look = 0; look < LOOKS; ++look) {
        const Inspection inspection = inspect(file);
        ASSERT_EQ(inspection.verdict, Inspection::Verdict::Usable) << "look " << look << ": " << inspection.reason;
    }
}

} // namespace
} // namespace server
