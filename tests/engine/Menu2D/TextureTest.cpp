/*
 * Checks when a menu screen counts as loaded while the texture atlases it names are arriving,
 * failing or absent. The fixture serves files from a map through a local web server and points the
 * menus at it; stream() writes a menu into that map and starts loading it. Tests then drain the
 * background work before they look at the screen. Packaged screens take their atlases from the
 * asset manager instead.
 */
#include "engine/Menu2D/MenuImage2D.hpp"
#include "support/engine/MenuTest.hpp"
#include "support/runtime/TempFolder.hpp"
#include "support/runtime/WebServer.hpp"

namespace engine {
namespace {

using MenuTextures = support::MenuTest;
using testing::HasSubstr;

class StreamedMenus : public support::MenuTest {
protected:
    StreamedMenus() {
        const support::TempFolder folder;
        EXPECT_TRUE(rt::Bitmap(64, 64, 0xFF00FF00).savePng(folder.path() / "page.png"));
        // Both names serve the same PNG bytes, so a warning about page.atf cannot come from
        // damaged content.
        mFiles["/page.png"] = mFiles["/page.atf"] = rt::readFile(folder.path() / "page.png").value();
        mFiles["/page.xml"] =
            "<TextureAtlas><SubTexture name='prize' x='0' y='0' width='30' height='20'/></TextureAtlas>";
        mFiles["/bad.png"] = mFiles["/bad.xml"] = "<not";
        MenuBase2D::mAssetServer = mServer.url("/");
    }

    // The image stands before the atlas that holds its picture, so the screen must still be
    // unloaded right after add().
    void stream(const std::string& name, const std::string& picture) {
        mFiles["/" + name] =
            "<menu><image name='image' asset='prize'/><textinput name='input'/><group><texture xml='page.xml' asset='" +
            picture + "'/></group></menu>";
        fresh().LoadMenu(name);
        mScreen->add();
        EXPECT_FALSE(mScreen->mIsLoaded);
    }

    // Declared before the server, and so destroyed after it, because the reply handler reads this
    // map.
    std::map<std::string, std::string> mFiles;
    support::WebServer mServer{[this](const std::string& target) {
        return support::WebServer::Reply{200, mFiles.at(target)};
    }};
};

TEST_F(StreamedMenus, AppearReadyForUseOnceTheirAtlasesHaveArrived) {
    stream("prize.xml", "page.png");
    ASSERT_TRUE(rt::finishBackgroundWork());
    // Centred at the picture's own size: (1024 - 30) / 2 = 497 and (768 - 20) / 2 = 374.
    EXPECT_EQ(boundsOf("image"), (rt::Rect{497, 374, 30, 20}));
    EXPECT_TRUE(mAssets.getXml("prize.xml"));
    tap("input");
    mTest.stage().inputText("typed");
    EXPECT_EQ(mScreen->textOf("input"), "typed");

    fresh().preLoadMenu("prize");
    ASSERT_TRUE(rt::finishBackgroundWork());
    EXPECT_TRUE(mScreen->mIsLoaded);
    EXPECT_FALSE(mScreen->get<MenuImage2D>("image").mImage);
}

TEST_F(StreamedMenus, SurviveWhatCannotBeDecodedAndTheirOwnEnd) {
    for (const std::string picture : {"bad.png", "page.atf"}) {
        stream(picture + ".xml", picture);
        ASSERT_TRUE(rt::finishBackgroundWork());
        EXPECT_TRUE(mScreen->get("input").isShowing());
        EXPECT_THAT(mLog.warnings, testing::Contains(HasSubstr(picture)));
    }
    stream("dropped.xml", "page.png");
    fresh().LoadMenu("bad.xml");
    ASSERT_TRUE(rt::finishBackgroundWork());
    EXPECT_TRUE(mScreen->mAssets.empty());
    EXPECT_THAT(mLog.warnings.back(), HasSubstr("not XML"));
}

TEST_F(MenuTextures, APackagedScreenWaitsForEveryAtlasThatItNames) {
    // Registered as plain "here", yet found through both paths below: folder and extension do not
    // count.
    mAssets.addTextureAtlas("here", std::make_shared<rt::TextureAtlas>(*mAssets.getTexture("box"), pugi::xml_node()));
    EXPECT_TRUE(show("<texture xml='art/here.xml'/><texture xml='here.xml'/>").mIsLoaded);

    show("<texture xml='here.xml'/><texture xml='gone.xml'/><group name='group'><image name='image' "
         "asset='box'/></group>");
    mScreen->show("group");
    EXPECT_FALSE(mScreen->mIsLoaded);
    EXPECT_FALSE(mScreen->get<MenuImage2D>("image").mImage);
}

} // namespace
} // namespace engine
