#include "app/Config.hpp"

#include "runtime/core/Files.hpp"
#include "support/runtime/TempFolder.hpp"

#include <gmock/gmock.h>

namespace app {
namespace {

TEST(Config, TheSharedTestLoginIsOffUnlessTheFileTurnsItOn) {
    const struct {
        std::string file;
        std::optional<bool> testLogin; ///< none when the file is refused
    } cases[] = {
        {"{}", false},
        {R"({"social.postPlayer": "Kim"})", false},
        {R"({"social.testLogin": false})", false},
        {R"({"social.testLogin": true})", true},
        {R"({"social.testLogin": "true"})", std::nullopt},
        {R"({"social.testLogin": 1})", std::nullopt},
    };
    const support::TempFolder folder;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.file);
        ASSERT_TRUE(rt::writeFileAtomically(folder / "config.json", each.file));
        const auto read = readConfig(folder / "config.json");
        if (!each.testLogin) {
            EXPECT_THAT(std::get_if<std::string>(&read), testing::Pointee(testing::HasSubstr("true or false")));
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<penvarro::Deployment>(read));
        EXPECT_EQ(std::get<penvarro::Deployment>(read).socialTestLogin, *each.testLogin);
    }
}

} // namespace
} // namespace app
