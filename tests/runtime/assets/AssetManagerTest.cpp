/*
 * Writes small asset files into a temporary folder, loads them through an AssetManager and checks
 * what can then be found, what was read and what was logged. Loading goes in three steps: files
 * are queued, the load is started with a progress callback, and the background work is run to its
 * end. The captured log is the evidence for which files were read and how many failed. Further
 * tests switch the texture scale of art already in use, fetch from a local web server and read
 * ahead of the load.
 */
#include "runtime/assets/AssetFile.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/display/BitmapFont.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/TexturePage.hpp"
#include "runtime/ui/Label.hpp"
#include "runtime/ui/Scale9Image.hpp"
#include "support/runtime/LogCapture.hpp"
#include "support/runtime/TempFolder.hpp"
#include "support/runtime/TestStage.hpp"
#include "support/runtime/WebServer.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <set>

namespace rt {
namespace {

// Each test gets its own folder, log and manager, so nothing loaded in one can be found in
// another.
class Assets : public testing::Test {
protected:
    void write(const std::string& name, std::string_view bytes) {
        ASSERT_TRUE(writeFileAtomically(mFolder / name, bytes));
    }

    // Goes through a draft file to get the encoded bytes. The draft stays in the folder that many
    // tests queue whole, so those expecting no warnings rely on it being passed over silently.
    std::string png(int side, Color colour = 0xFF123456) {
        EXPECT_TRUE(Bitmap(side, side, colour).savePng(mFolder / ".draft"));
        return readFile(mFolder / ".draft").value_or("");
    }

    /// The files that the log says were loaded, by their names within the folder.
    std::set<std::string> loaded() const {
        std::set<std::string> files;
        for (const std::string& line : mLog.lines)
            if (line.starts_with("Loaded "))
                files.insert(std::filesystem::relative(line.substr(7), mFolder.path()).string());
        // The seven characters cut off are "Loaded "; the rest of the line is the file's path.
        return files;
    }

    /// A picture, an atlas with one region and a font with one glyph at each scale, each in a colour of its own.
    void writeTwoDensities(const std::map<int, Color>& colours) {
        for (const auto& [scale, colour] : colours) {
            write(fmt::format("art/pitch@{}x.png", scale), png(20 * scale, colour));
            write(fmt::format("art/sheet@{}x.png", scale), png(16 * scale, colour));
            // Region and atlas scale grow together, so the star is 8 units wide at both: 8 pixels
            // at scale 1, 16 at scale 2.
            write(fmt::format("art/sheet@{}x.xml", scale),
                  fmt::format(R"(<TextureAtlas imagePath="sheet@{0}x.png" scale="{0}">
                <SubTexture name="star" x="0" y="0" width="{1}" height="{1}"/></TextureAtlas>)",
                              scale, 8 * scale));
            write(fmt::format("fonts/body@{}x.png", scale), png(8 * scale, colour));
            // The page's scale is half the file's, so a glyph of 4 pixels at 0.5 and one of 8
            // pixels at 1 both come to 8 units, the font's size.
            write(fmt::format("fonts/body@{}x.fnt", scale),
                  fmt::format(R"(<font><info size="8"/><pages><page file="body@{}x.png" scale="{}"/></pages>
                <chars><char id="65" width="{}" height="{}" xadvance="6"/></chars></font>)",
                              scale, scale / 2.0, 4 * scale, 4 * scale));
        }
    }

    // Holds for every load: no report arrives before loadQueue returns, the ratios never fall, and
    // 1.0 comes exactly once. The callback writes to a local vector, so the background work has to
    // be finished before this returns.
    void loadToTheEnd() {
        std::vector<double> reports;
        mAssets.loadQueue([&](double ratio) { reports.push_back(ratio); });
        EXPECT_TRUE(reports.empty());
        finishBackgroundWork();
        EXPECT_TRUE(std::ranges::is_sorted(reports));
        EXPECT_EQ(std::ranges::count(reports, 1.0), 1);
    }

    support::TempFolder mFolder;
    support::LogCapture mLog;
    AssetManager mAssets;
};

TEST_F(Assets, AreFoundByBaseNameAndByPrefix) {
    write("art/sheet.png", png(32));
    // The regions are listed out of order on purpose for the prefix search, which must return
    // spin_1 before spin_2.
    write("art/ui.xml",
          R"(<TextureAtlas imagePath="sheet.png" scale="2"><SubTexture name="spin_2" width="4" height="4"/>
        <SubTexture name="spin_1" width="2" height="2"/><SubTexture name="star" width="8" height="8"/></TextureAtlas>)");
    write("art/pitch@2x.png", png(40));
    write("fonts/body.png", png(8));
    write("fonts/body.fnt", R"(<font><pages><page file="body.png"/></pages></font>)");
    write("xml/menus/deep/ui.xml", "<menu/>");
    write("ui.json", R"({"a": 1})");
    mAssets.enqueue(mFolder.path());
    loadToTheEnd();

    EXPECT_THAT(mLog.warnings, testing::IsEmpty());
    // The 40 pixels of a file marked @2x measure 20 units.
    EXPECT_EQ(mAssets.getTexture("pitch")->width(), 20);
    EXPECT_EQ(mAssets.getTexture("star"), mAssets.getTextureAtlas("ui")->getTexture("star"));
    EXPECT_THAT(mAssets.getTextures("spin"),
                testing::ElementsAre(mAssets.getTexture("spin_1"), mAssets.getTexture("spin_2")));
    // The atlas description is also called ui.xml, yet the name leads to the menu. The atlas, the
    // menu and the JSON object share a base name without displacing one another.
    EXPECT_STREQ(mAssets.getXml("ui")->document_element().name(), "menu");
    EXPECT_EQ(json::toInt(json::member(*mAssets.getObject("ui"), "a")), 1);
    EXPECT_TRUE(mAssets.getFont("body"));
    EXPECT_FALSE(mAssets.getTexture("unknown"));
}

struct Density {
    int textureScale;
    int pitchPixels; ///< the width of the picture that was loaded for "pitch"
    int onlyLargePixels;
};

class Densities : public Assets, public testing::WithParamInterface<Density> {};

// Of the files that differ only in their scale, the one for the texture scale is loaded, else the nearest above it,
// else the largest; each measures the same in units whichever it is.
TEST_P(Densities, LoadOnlyThePicturesOfTheirTextureScale) {
    write("art/pitch@1x.png", png(20));
    write("art/pitch@2x.png", png(40));
    // Has no 1x version, so a texture scale of 1 has to take the 2x file.
    write("art/only_large@2x.png", png(16));
    for (const int scale : {1, 2}) {
        write(fmt::format("art/sheet@{}x.png", scale), png(16 * scale));
        write(fmt::format("art/sheet@{}x.xml", scale),
              fmt::format(R"(<TextureAtlas imagePath="sheet@{0}x.png" scale="{0}">
                <SubTexture name="star" x="0" y="0" width="{1}" height="{1}"/></TextureAtlas>)",
                          scale, 8 * scale));
        write(fmt::format("fonts/body@{}x.png", scale), png(8 * scale));
        write(fmt::format("fonts/body@{}x.fnt", scale),
              fmt::format(R"(<font><info size="8"/><pages><page file="body@{}x.png" scale="{}"/></pages>
                <chars><char id="65" width="{}" height="{}" xadvance="6"/></chars></font>)",
                          scale, scale / 2.0, 4 * scale, 4 * scale));
    }
    mAssets.setTextureScale(GetParam().textureScale);
    mAssets.enqueue(mFolder.path());
    loadToTheEnd();

    EXPECT_THAT(mLog.warnings, testing::IsEmpty());
    // The other scale's files are never even read, let alone decoded and kept.
    const int chosen = GetParam().pitchPixels / 20;
    // The pitch is 20 pixels wide at 1x and 40 at 2x, so its width tells which scale was chosen
    // for the files that have both.
    std::set<std::string> expected{"art/only_large@2x.png"};
    for (const char* file :
         {"art/pitch@{}x.png", "art/sheet@{}x.png", "art/sheet@{}x.xml", "fonts/body@{}x.png", "fonts/body@{}x.fnt"})
        expected.insert(fmt::format(fmt::runtime(file), chosen));
    EXPECT_EQ(loaded(), expected);
    EXPECT_EQ(mAssets.getTexture("pitch")->width(), 20);
    EXPECT_EQ(mAssets.getTexture("pitch")->page()->width(), GetParam().pitchPixels);
    EXPECT_EQ(mAssets.getTexture("only_large")->page()->width(), GetParam().onlyLargePixels);
    EXPECT_EQ(mAssets.getTexture("star")->width(), 8);
    // The sheet is 16 pixels wide for every 20 of the pitch: 16 at scale 1 and 32 at scale 2.
    EXPECT_EQ(mAssets.getTexture("star")->page()->width(), GetParam().pitchPixels * 4 / 5);
    // Two advances of 6 make 12 at the font's size of 8, and twice that at 16.
    EXPECT_EQ(mAssets.getFont("body")->measure("AA", {.size = 16}).x, 24);
}

// Scale 3 has no files of its own and falls back to the largest, 2x.
INSTANTIATE_TEST_SUITE_P(, Densities, testing::Values(Density{1, 20, 16}, Density{2, 40, 16}, Density{3, 40, 16}));

// A window grown or shrunk past one pixel a unit changes the texture scale of what it has loaded. Whoever holds a
// picture, an atlas's region or a font then draws the other scale's pixels, in the same size, once they are all on the
// GPU; the old pages go, and a change to the scale already loaded reads nothing.
TEST_F(Assets, ThatAreLoadedFollowTheirTextureScaleBackAndForth) {
    constexpr Color SMALL = 0xFFE5484D;
    constexpr Color LARGE = 0xFF2F7FE0;
    writeTwoDensities({{1, SMALL}, {2, LARGE}});
    // Exists at one scale only, so the changes below must neither read it again nor replace its
    // texture.
    write("art/lone.png", png(4, 0xFF2FA84F));
    support::TestStage test(96, 40);
    loadToTheEnd();
    mAssets.enqueue(mFolder.path());
    loadToTheEnd();

    const TexturePtr pitch = mAssets.getTexture("pitch");
    const TexturePtr lone = mAssets.getTexture("lone");
    test.stage().makeChild<Image>(pitch);
    test.stage()
        .makeChild<ui::Scale9Image>(mAssets.getTextureAtlas("sheet")->getTexture("star"), Rect{2, 2, 4, 4})
        ->setPosition(30, 0);
    // Drawn once, then hidden, as a screen that the player has left.
    const auto hidden = test.stage().makeChild<ui::Scale9Image>(mAssets.getTexture("star"), Rect{2, 2, 4, 4});
    hidden->setPosition(0, 24);
    const auto label = test.stage().makeChild<ui::Label>();
    label->setStyle({.font = mAssets.getFont("body"), .size = 16});
    label->setText("A");
    label->setPosition(60, 0);
    // Samples one point inside each of the three visible things: the pitch, the star placed at x =
    // 30 and the letter placed at x = 60.
    const auto shown = [&] {
        const Bitmap picture = test.capture();
        return std::vector<Color>{picture.pixel(10, 10), picture.pixel(34, 4), picture.pixel(63, 3)};
    };
    // Finishing the background work is not enough, as the change completes only while frames are
    // drawn. The limit of 100 makes a change that never completes fail instead of hanging.
    const auto drawUntilChanged = [&] {
        finishBackgroundWork();
        for (int frame = 0; frame < 100 && mAssets.isChangingScale(); ++frame) {
            test.advance();
            test.runtime().draw();
        }
        EXPECT_FALSE(mAssets.isChangingScale());
    };
    ASSERT_THAT(shown(), testing::Each(SMALL));
    // This capture also draws the hidden picture once, so that it has used the old page before it
    // leaves the stage.
    ASSERT_EQ(test.capture().pixel(4, 28), SMALL);
    hidden->removeFromParent();

    // Starts from the small art, goes to the large and comes back, so the colour expected before
    // each change is the other one.
    for (const auto& [scale, colour] : {std::pair{2, LARGE}, std::pair{1, SMALL}}) {
        // Leaves only the files read by this change in the log.
        mLog.lines.clear();
        // Weak pointers, because a strong one held here would itself keep the old page alive.
        const std::weak_ptr<TexturePage> oldPage = pitch->page();
        const std::weak_ptr<TexturePage> oldSheet = mAssets.getTexture("star")->page();
        mAssets.setTextureScale(scale);
        finishBackgroundWork();
        EXPECT_TRUE(mAssets.isChangingScale());
        EXPECT_THAT(shown(), testing::Each(colour == LARGE ? SMALL : LARGE)) << "before the new pages are up";
        drawUntilChanged();

        EXPECT_THAT(shown(), testing::Each(colour)) << scale;
        EXPECT_EQ(loaded(), (std::set<std::string>{
                                fmt::format("art/pitch@{}x.png", scale), fmt::format("art/sheet@{}x.png", scale),
                                fmt::format("art/sheet@{}x.xml", scale), fmt::format("fonts/body@{}x.png", scale),
                                fmt::format("fonts/body@{}x.fnt", scale)}));
        // The texture object stays the same and only its page changes, which is how those who hold
        // it get the new pixels.
        EXPECT_EQ(mAssets.getTexture("pitch"), pitch);
        EXPECT_EQ(pitch->width(), 20);
        EXPECT_EQ(pitch->page()->width(), 20 * scale);
        EXPECT_EQ(mAssets.getTexture("lone"), lone);
        EXPECT_EQ(mAssets.getFont("body")->measure("AA", {.size = 16}).x, 24);
        test.runtime().draw(); // the frame before the change held the old pages until this one
        EXPECT_TRUE(oldPage.expired());
        EXPECT_TRUE(oldSheet.expired()) << "even the hidden picture lets the old page go";
    }
    // It was off the stage during both changes and its first page is gone, so it must now draw
    // from the page loaded last.
    test.stage().addChild(hidden);
    EXPECT_EQ(test.capture().pixel(4, 28), SMALL);

    mLog.lines.clear();
    // The scale is already 1, so no change begins and no file is read.
    mAssets.setTextureScale(1);
    EXPECT_FALSE(mAssets.isChangingScale());
    finishBackgroundWork();
    EXPECT_THAT(loaded(), testing::IsEmpty());
    EXPECT_THAT(mLog.warnings, testing::IsEmpty());
}

// Text is drawn well below the size that its font was baked at; the rest of the art is drawn at its scale.
TEST_F(Assets, OnlyAFontsPageKeepsSmallerCopiesOfItself) {
    const std::string picture = png(8);
    write("fonts/body@1x.png", picture);
    write("fonts/body@1x.fnt", "<font/>");
    write("art/sheet@1x.png", picture);
    write("art/sheet@1x.xml", "<TextureAtlas/>");
    write("art/backdrop@2x.png", picture);
    const auto hasMipmaps = [&](const char* name) {
        // The same bytes are passed for each name, so the difference in mipmaps cannot come from
        // the picture itself.
        const AssetFile file = AssetFile::decode((mFolder / name).string(), false, picture);
        return file.texture && file.texture->page()->hasMipmaps();
    };
    EXPECT_TRUE(hasMipmaps("fonts/body@1x.png"));
    EXPECT_FALSE(hasMipmaps("art/sheet@1x.png"));
    EXPECT_FALSE(hasMipmaps("art/backdrop@2x.png"));
}

TEST_F(Assets, ThatAreCorruptCostOneLineEach) {
    std::string huge = png(4);
    // In a PNG header the width starts at byte 16 and the height at byte 20, highest byte first.
    // Setting the second byte of each turns 4 into 0x00010004.
    huge[17] = huge[21] = '\x01'; // claims 65,540 pixels each way
    write("huge.png", huge);
    // Sixty bytes keep the signature and the header, which end at byte 33, but not the whole
    // picture.
    write("cut.png", png(64).substr(0, 60));
    write("menu.xml", "<menu><open></menu>");
    write("data.json", "{");
    write("sound.wav", "RIFF");
    write("orphan.xml", R"(<TextureAtlas imagePath="gone.png"/>)");
    write("sheet.png", "PNG? no");
    write("sheet.xml", R"(<TextureAtlas imagePath="sheet.png"/>)"); // fails with its picture, and says nothing more
    write("sound.xml", "<fine/>");
    mAssets.enqueue(mFolder.path());
    mAssets.enqueue(mFolder / "missing");
    loadToTheEnd();

    // One line each for huge.png, cut.png, menu.xml, data.json, sound.wav, orphan.xml, sheet.png
    // and the missing path.
    EXPECT_THAT(mLog.warnings, testing::SizeIs(8));
    // Shares its base name with the broken sound.wav, whose failure must not take it along.
    EXPECT_TRUE(mAssets.getXml("sound"));
    loadToTheEnd(); // an empty queue ends too
}

TEST_F(Assets, FromAServerNeverReplacePackagedOnes) {
    write("logo.png", png(10));
    const std::string streamed = png(30);
    const support::WebServer server([&](const std::string& target) {
        // The 404 reply carries a valid picture too, so only its status can keep it from being
        // loaded.
        return support::WebServer::Reply{target == "/gone.png" ? 404 : 200, streamed};
    });
    mAssets.enqueue(mFolder / "logo.png");
    for (const char* path : {"/logo.png", "/daily.png?v=2", "/gone.png"})
        mAssets.enqueueUrl(server.url(path));
    mAssets.enqueueUrl("file://" + (mFolder / "logo.png").string());
    loadToTheEnd();

    // Ten pixels is the packaged logo; the server's would be 30.
    EXPECT_EQ(mAssets.getTexture("logo")->width(), 10);
    // The name is taken from the path without its query.
    EXPECT_EQ(mAssets.getTexture("daily")->width(), 30);
    EXPECT_FALSE(mAssets.getTexture("gone"));
    EXPECT_THAT(mLog.warnings, testing::SizeIs(2));
}

struct ReadAhead {
    bool finishesFirst; ///< everything read has arrived before the load is asked for
    bool queuesMore;    ///< a file is queued between the two
};

class ReadAheadAssets : public Assets, public testing::WithParamInterface<ReadAhead> {};

// Whatever the timing, the load must keep the rules of loadToTheEnd: files that arrived during the
// preload are not reported until the load is asked for, and the end is reported once.
TEST_P(ReadAheadAssets, AreReportedOnceTheLoadIsAskedForAndEndWithOneFullReport) {
    write("art/sheet.png", png(16));
    write("art/sheet.xml", R"(<TextureAtlas imagePath="sheet.png"><SubTexture name="star" width="8" height="8"/>
        </TextureAtlas>)");
    write("sounds/data.json", R"({"a": 1})");
    write("late/menu.xml", "<menu/>");
    mAssets.enqueue(mFolder / "art");
    mAssets.enqueue(mFolder / "sounds");
    mAssets.preload();
    // Only finished reads allow the files to be deleted; otherwise the load might still need them.
    if (GetParam().finishesFirst) {
        finishBackgroundWork();
        // Read once: what the load reports on is what was read ahead.
        std::filesystem::remove_all(mFolder / "art");
        std::filesystem::remove_all(mFolder / "sounds");
    }
    if (GetParam().queuesMore)
        mAssets.enqueue(mFolder / "late");
    loadToTheEnd();

    EXPECT_THAT(mLog.warnings, testing::IsEmpty());
    EXPECT_TRUE(mAssets.getTexture("star"));
    EXPECT_TRUE(mAssets.getObject("data"));
    // The late menu is there only if it was queued, which shows that a load after a preload also
    // takes in files added since.
    EXPECT_EQ(static_cast<bool>(mAssets.getXml("menu")), GetParam().queuesMore);
}

INSTANTIATE_TEST_SUITE_P(, ReadAheadAssets,
                         testing::Values(ReadAhead{false, false}, ReadAhead{false, true}, ReadAhead{true, false},
                                         ReadAhead{true, true}));

} // namespace
} // namespace rt
