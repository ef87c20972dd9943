// Which of the packaged art folders the framework's pictures come from on each platform.
#include "penvarro/GameAssets.hpp"

#include "runtime/assets/AssetManager.hpp"
#include "runtime/window/Runtime.hpp"
#include "services/Device.hpp"
#include "support/runtime/LogCapture.hpp"
#include "support/runtime/TempFolder.hpp"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace penvarro {
namespace {

struct Platform {
    services::DeviceKind kind;
    const char* artFolder;
};

class FrameworkArt : public testing::TestWithParam<Platform> {};

TEST_P(FrameworkArt, ComesFromThePlatformsOwnFolderAlone) {
    const support::TempFolder folder;
    services::install(GetParam().kind, folder.path(), "me");
    rt::AssetManager assets;
    GameAssets::loadZarnAssets(assets);
    assets.setVerbose(true); // so that the log names every file loaded, with its folder
    const support::LogCapture log;
    bool isLoaded = false;
    assets.loadQueue([&](double ratio) { isLoaded = ratio == 1; });
    ASSERT_TRUE(rt::finishBackgroundWork());
    ASSERT_TRUE(isLoaded);

    // The three folders hold the same pictures, so only the files' paths tell them apart.
    const std::regex artFile(R"(Loaded .*/(art[A-Za-z]*)/framework_art(@[0-9]x)?\.png$)");
    std::set<std::string> artFolders;
    for (const std::string& line : log.lines)
        if (std::smatch match; std::regex_search(line, match, artFile))
            artFolders.insert(match[1]);
    EXPECT_THAT(artFolders, testing::ElementsAre(GetParam().artFolder));
    EXPECT_TRUE(assets.getTexture("loading_spinner_001"));
}

INSTANTIATE_TEST_SUITE_P(, FrameworkArt,
                         testing::Values(Platform{services::DeviceKind::Desktop, "art"},
                                         Platform{services::DeviceKind::Ios, "artiOS"},
                                         Platform{services::DeviceKind::Android, "artAndroid"}),
                         [](const auto& platform) { return std::string(platform.param.artFolder); });

} // namespace
} // namespace penvarro
