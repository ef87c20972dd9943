#include "app/Options.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(Options, TheWindowsTitleSaysWhoIsPlayingAndWhatIsSimulated) {
    const struct {
        std::vector<std::string> arguments;
        services::DeviceKind device;
        std::string title;
    } cases[] = {
        {{}, services::DeviceKind::Desktop, "Penvarro"},
        {{"--device", "ios"}, services::DeviceKind::Ios, "Penvarro (iOS services are simulated)"},
        {{"--device", "android", "--profile", "bob"},
         services::DeviceKind::Android,
         "Penvarro - bob (Android services are simulated)"},
    };
    for (const auto& each : cases) {
        std::vector<std::string> arguments = each.arguments;
        arguments.insert(arguments.end(), {"--data", "/tmp/penvarro-options-test"});
        const auto parsed = parseOptions(arguments);
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << each.title;
        EXPECT_EQ(std::get<Options>(parsed).device, each.device);
        EXPECT_EQ(std::get<Options>(parsed).window.title, each.title);
    }
}

} // namespace
} // namespace app
