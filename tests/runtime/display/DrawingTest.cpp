// What comes back from the real renderer.
#include "runtime/assets/Xml.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/QuadBatch.hpp"
#include "runtime/display/TexturePage.hpp"
#include "support/runtime/TempFolder.hpp"
#include "support/runtime/TestStage.hpp"

#include <gmock/gmock.h>

#include <numbers>

namespace rt {
namespace {

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;
constexpr Color BLACK = 0;
// Bitmaps hold alpha in the top byte, above red, green and blue. The colours above have none, so
// they are joined with this for a bitmap.
constexpr std::uint32_t OPAQUE = 0xFF000000;

// Compares red, green and blue one by one and ignores alpha. The tolerance leaves room for
// rounding in the renderer: 0x7F passes for 0x80.
MATCHER_P(Shows, color, "") {
    constexpr int TOLERANCE = 6;
    *result_listener << std::hex << arg;
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(color >> shift & 0xFF)) <= TOLERANCE;
    });
}

// Each call makes a new texture, even for the same colour, so tests that count draw calls keep one
// and use it again.
TexturePtr solid(Color color) {
    return Texture::fromBitmap(Bitmap(20, 20, OPAQUE | color));
}

class Drawing : public testing::Test {
protected:
    support::TestStage mTest{200, 100};
    // Bound to a member of mTest, so it must be declared after it.
    Stage& mStage = mTest.stage();
};

TEST_F(Drawing, PlacesTurnsFadesAndHidesThroughParents) {
    mStage.setColor(BLUE);
    const auto parent = mStage.makeChild<Sprite>();
    parent->setPosition(100, 50);
    parent->setScale(2);
    // The bar becomes 40 x 8 and, turned a quarter about the middle of its left end, hangs from
    // (100, 50) down to (100, 90).
    parent->setRotation(std::numbers::pi / 2);
    parent->setAlpha(0.5);
    const auto bar = parent->makeChild<Quad>(20, 4, RED);
    bar->setPivot(0, 2);
    // Covers the whole stage, so it would spoil every pixel below if it were drawn.
    mStage.makeChild<Quad>(200, 100, GREEN)->setVisible(false);

    const Bitmap picture = mTest.capture();
    // Inside the bar, half red over blue. The next two points lie where the bar would be without
    // the turn, and just past its end.
    EXPECT_THAT(picture.pixel(100, 85), Shows(0x800080));
    EXPECT_THAT(picture.pixel(130, 50), Shows(BLUE));
    EXPECT_THAT(picture.pixel(100, 95), Shows(BLUE));
    EXPECT_NEAR(bar->globalBounds().height, 40, 1e-9);
    // 40 pixels down the bar, divided by the scale of 2.
    EXPECT_NEAR(bar->globalToLocal({100, 90}).x, 20, 1e-9);
}

TEST_F(Drawing, BlendsVertexColoursAndTintsTextures) {
    // The first two colours belong to the upper corners and the last two to the lower ones, so the
    // middle row is an even mix.
    mStage.makeChild<Quad>(100, 100)->setVertexColors({RED, RED, BLUE, BLUE});
    const auto image = mStage.makeChild<Image>(solid(0xFFFF00));
    image->setX(100);
    // A tint multiplies: yellow times green leaves green.
    image->setColor(GREEN);

    const Bitmap picture = mTest.capture();
    EXPECT_THAT(picture.pixel(50, 0), Shows(RED));
    EXPECT_THAT(picture.pixel(50, 50), Shows(0x800080));
    EXPECT_THAT(picture.pixel(110, 10), Shows(GREEN));
}

TEST_F(Drawing, ShowsATrimmedDoubleSizeRegionAtItsDesignPlace) {
    // Green all around the region, so that a pixel taken from outside it would show.
    Bitmap page(64, 64, OPAQUE | GREEN);
    page.fillRoundRect({10, 10, 20, 20}, 0, OPAQUE | RED);
    // At scale 2 the numbers are halved: a 10 x 10 dot at (20, 10) in a frame of 50 x 30.
    const auto description = parseXml(R"(<TextureAtlas scale="2"><SubTexture name="dot" x="10" y="10" width="20"
        height="20" frameX="-40" frameY="-20" frameWidth="100" frameHeight="60"/></TextureAtlas>)");
    const TextureAtlas atlas(*Texture::fromBitmap(page), description->document_element());
    const auto whole = mStage.makeChild<Image>(atlas.getTexture("dot"));
    const auto rightHalf = mStage.makeChild<QuadBatch>();
    // The part runs from x = 25, so it holds the right half of the dot: 5 x 10, at (0, 10) in the
    // part. Drawn at twice the size from x = 100, that is 10 x 20 at (100, 20).
    rightHalf->addTexture(atlas.getTexture("dot")->part({25, 0, 25, 30}), {100, 0, 50, 60});

    // An image's bounds take in the trimmed margin, while the batch's bounds hold just what it
    // draws.
    EXPECT_EQ(whole->bounds(), (Rect{0, 0, 50, 30}));
    EXPECT_EQ(rightHalf->bounds(), (Rect{100, 20, 10, 20}));
    const Bitmap picture = mTest.capture();
    EXPECT_THAT(picture.pixel(20, 10), Shows(RED));
    EXPECT_THAT(picture.pixel(29, 19), Shows(RED));
    EXPECT_THAT(picture.pixel(19, 10), Shows(BLACK));
    EXPECT_THAT(picture.pixel(30, 19), Shows(BLACK));
    EXPECT_THAT(picture.pixel(105, 30), Shows(RED));
}

TEST_F(Drawing, SmoothsWithoutFringesOrNotAtAll) {
    mStage.setColor(WHITE);
    Bitmap edge(2, 1, GREEN); // invisible green: any green in the picture has bled
    edge.setPixel(0, 0, OPAQUE | RED);
    const TexturePtr texture = Texture::fromBitmap(edge);
    for (const bool smoothing : {true, false}) {
        const auto image = mStage.makeChild<Image>(texture);
        image->setScale(100, 50);
        image->setY(smoothing ? 0 : 50);
        image->setSmoothing(smoothing);
    }

    const Bitmap picture = mTest.capture();
    // Midway between the centres of the two pixels, red is half there over white, hence 0xFF8080.
    // Had the invisible green been mixed in, it would be near 0xC0C080.
    EXPECT_THAT(picture.pixel(99, 25), Shows(0xFF8080));
    // Unsmoothed, the red pixel fills x = 0 to 99 with a hard edge.
    EXPECT_THAT(picture.pixel(99, 75), Shows(RED));
}

TEST_F(Drawing, AveragesFineDetailWhenDrawnSmall) {
    // One column in four is white, so the average is 255 / 4, about 0x40. At an eighth of the size
    // a pixel on the stage covers 8 columns, and reading just a few of them would give a wrong
    // grey.
    Bitmap stripes(256, 256, OPAQUE);
    for (int y = 0; y < stripes.height(); ++y)
        for (int x = 0; x < stripes.width(); x += 4)
            stripes.setPixel(x, y, OPAQUE | WHITE);
    mStage.makeChild<Image>(Texture::fromBitmap(stripes, 1, true))->setScale(0.125);
    EXPECT_THAT(mTest.capture().pixel(16, 16), Shows(0x404040));
}

TEST_F(Drawing, ClipsToEveryAncestor) {
    const auto outer = mStage.makeChild<Sprite>();
    outer->setClipRect(Rect{0, 0, 60, 100});
    const auto inner = outer->makeChild<Sprite>();
    inner->setX(20);
    // Given in the Sprite's own coordinates, so on the stage it runs from x = 20 to 120. Together
    // with the outer one, 20 to 60 across and 0 to 50 down remain.
    inner->setClipRect(Rect{0, 0, 100, 50});
    // Larger than both clips on every side, so the edges seen are those of the clips.
    inner->makeChild<Quad>(300, 300, RED)->setPosition(-100, -100);

    const Bitmap picture = mTest.capture();
    EXPECT_THAT(picture.pixel(20, 49), Shows(RED));
    EXPECT_THAT(picture.pixel(59, 0), Shows(RED));
    // One point just outside each of the left, right and lower edges.
    for (const auto& [x, y] : {std::pair{19, 10}, {60, 10}, {30, 50}})
        EXPECT_THAT(picture.pixel(x, y), Shows(BLACK)) << x << ", " << y;
}

TEST_F(Drawing, KeepsAFlattenedLookUntilUnflattened) {
    const auto group = mStage.makeChild<Sprite>();
    const auto quad = group->makeChild<Quad>(10, 10, RED);
    group->flatten();
    quad->setColor(GREEN);
    // Flattening freezes what is inside the group, while the group itself can still be moved.
    group->setX(50);
    EXPECT_THAT(mTest.capture().pixel(55, 5), Shows(RED));
    group->unflatten();
    EXPECT_THAT(mTest.capture().pixel(55, 5), Shows(GREEN));
}

TEST_F(Drawing, MergesDrawCallsOnlyWhereTheOrderAllows) {
    const TexturePtr card = solid(RED);
    const TexturePtr label = solid(GREEN);
    // Cards are 20 wide and 40 apart, so a label overlaps no card but its own. All five cards can
    // therefore be drawn in one call and all labels in a second.
    for (int x = 0; x < 200; x += 40) {
        mStage.makeChild<Image>(card)->setX(x);
        mStage.makeChild<Image>(label)->setPosition(x, 10);
    }
    EXPECT_THAT(mTest.capture().pixel(165, 15), Shows(GREEN));
    EXPECT_EQ(mTest.runtime().lastFrame().calls().size(), 2U);

    // Lies on top of the last label, so it cannot join the cards drawn before the labels and needs
    // a third call.
    mStage.makeChild<Image>(card)->setPosition(160, 10);
    EXPECT_THAT(mTest.capture().pixel(165, 15), Shows(RED));
    EXPECT_EQ(mTest.runtime().lastFrame().calls().size(), 3U);
}

TEST_F(Drawing, ARowOfCardsCostsOneCallACardForItsPictureAndNoneForItsArtOrText) {
    // Each card: a background, a picture on it, a frame over the picture, a label over that. The pictures come from a
    // page of their own each, as players' pictures do, or all from one.
    const TexturePtr art = solid(RED);
    const TexturePtr font = solid(GREEN);
    constexpr int CARDS = 4;
    for (const bool onePage : {false, true}) {
        SCOPED_TRACE(onePage ? "one page" : "a page each");
        mStage.removeChildren();
        const TexturePtr shared = solid(BLUE);
        for (int x = 0; x < CARDS * 50; x += 50) {
            // Shares its texture with the frame below, but the picture comes between them, so the
            // two cannot be in one call.
            mStage.makeChild<Image>(art)->setPosition(x, 0);
            mStage.makeChild<Image>(onePage ? shared : solid(BLUE))->setPosition(x + 5, 5);
            mStage.makeChild<Image>(art)->setPosition(x + 10, 10);
            mStage.makeChild<Image>(font)->setPosition(x + 15, 15);
        }
        const Bitmap shown = mTest.capture();
        for (int x = 0; x < CARDS * 50; x += 50) {
            // Each point lies where one layer is uppermost, so a wrong order would show.
            EXPECT_THAT(shown.pixel(x + 7, 7), Shows(BLUE));
            EXPECT_THAT(shown.pixel(x + 12, 12), Shows(RED));
            EXPECT_THAT(shown.pixel(x + 17, 17), Shows(GREEN));
        }
        // The backgrounds, the frames and the labels make a call each, whatever the number of cards.
        EXPECT_EQ(mTest.runtime().lastFrame().calls().size(), (onePage ? 1U : CARDS) + 3);
    }
}

TEST_F(Drawing, KeepsTheOrderOfWhatOverlapsWhenItJoinsAnEarlierCall) {
    // A red square under a blue one, then a red square over that blue one: the second red cannot join the first.
    // A red square elsewhere, after both, joins the first red call, before the blue.
    const TexturePtr red = solid(RED);
    const TexturePtr blue = solid(BLUE);
    mStage.makeChild<Image>(red)->setPosition(0, 0);
    mStage.makeChild<Image>(blue)->setPosition(10, 10);
    mStage.makeChild<Image>(red)->setPosition(20, 20);
    mStage.makeChild<Image>(red)->setPosition(100, 0);
    // Overlaps the red square at 100. That one has gone into the first call, so this one can join
    // the blue call after it.
    mStage.makeChild<Image>(blue)->setPosition(110, 10);
    const Bitmap shown = mTest.capture();
    EXPECT_THAT(shown.pixel(15, 15), Shows(BLUE));
    EXPECT_THAT(shown.pixel(25, 25), Shows(RED));
    EXPECT_THAT(shown.pixel(115, 15), Shows(BLUE));
    const auto calls = mTest.runtime().lastFrame().calls();
    ASSERT_EQ(calls.size(), 3U);
    // Four vertices a square: two reds, two blues, then the red that had to stay on top.
    EXPECT_EQ(calls[0].vertices.size(), 8U);
    EXPECT_EQ(calls[1].vertices.size(), 8U);
    EXPECT_EQ(calls[2].vertices.size(), 4U);
}

TEST_F(Drawing, APageSentInSlicesShowsWholeAlsoWhenDrawnBeforeTheLastSlice) {
    // 8 MB, more than one frame's slice: red above, green below.
    constexpr int SIDE = 1024;
    Bitmap picture(SIDE, 2 * SIDE, OPAQUE | RED);
    std::ranges::fill(picture.pixels().subspan(static_cast<std::size_t>(SIDE) * SIDE), OPAQUE | GREEN);
    const TexturePtr tall = Texture::fromBitmap(std::move(picture));
    // Queues the page, which then goes up a slice with each frame that is drawn.
    TexturePage::uploadSoon(tall->page());
    std::ignore = mTest.runtime().draw(); // nothing on the stage yet, so only the first slice goes up

    // Shows the picture 50 x 100 in size. Drawing it now must send what is still to come, or the
    // green half would be missing.
    mStage.makeChild<Image>(tall)->setScale(100.0 / (2 * SIDE));
    const Bitmap shown = mTest.capture();
    EXPECT_THAT(shown.pixel(20, 10), Shows(RED));
    EXPECT_THAT(shown.pixel(20, 90), Shows(GREEN));
}

TEST_F(Drawing, SkipsAFrameThatLooksLikeTheLast) {
    // One picture a second: red until 1, then green, which stays as the clip does not loop.
    const auto clip = mStage.makeChild<MovieClip>(std::vector{solid(RED), solid(GREEN)}, 1);
    clip->setLoop(false);
    Clock::get().add(clip.get());

    std::vector<bool> drawn;
    for (int step = 0; step < 6; ++step) {
        drawn.push_back(mTest.runtime().draw());
        mTest.advance(0.6);
    }
    // Drawn at 0, 0.6, 1.2, 1.8, 2.4 and 3 seconds. Something new is there to see at 0 and at 1.2,
    // and draw() returns false for the rest.
    EXPECT_THAT(drawn, testing::ElementsAre(true, false, true, false, false, false));
    EXPECT_THAT(mTest.capture().pixel(5, 5), Shows(GREEN));
    EXPECT_FALSE(clip->isPlaying());
}

TEST(Bitmap, StretchesThenErasesThroughAMask) {
    // Stretched to 80 x 80, the border between red and blue moves from y = 50 to y = 40.
    Bitmap source(50, 100, OPAQUE | RED);
    source.fillRoundRect({0, 50, 50, 50}, 0, OPAQUE | BLUE);
    // Starts out transparent. Its opaque right half, stretched likewise, erases x = 40 to 79 and
    // leaves the rest.
    Bitmap mask(8, 8);
    mask.fillRoundRect({4, 0, 4, 8}, 0, OPAQUE);

    Bitmap picture(80, 80);
    picture.draw(source, {0, 0, 80, 80});
    picture.draw(mask, {0, 0, 80, 80}, Blend::Erase);
    EXPECT_EQ(picture.pixel(0, 0), OPAQUE | RED);
    EXPECT_EQ(picture.pixel(10, 79), OPAQUE | BLUE);
    EXPECT_EQ(picture.pixel(79, 10), 0U);
    // Reading outside the bitmap gives 0.
    EXPECT_EQ(picture.pixel(-1, 80), 0U);
}

TEST(Bitmap, DecodesNoPictureThatClaimsMoreThanItCanHold) {
    // 8 x 8 grey, with its frame header after two other segments.
    const std::string jpeg(
        "\xFF\xD8\xFF\xE0\x00\x10\x4A\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xFF\xDB\x00\x43\x00"
        "\x10\x0B\x0C\x0E\x0C\x0A\x10\x0E\x0D\x0E\x12\x11\x10\x13\x18\x28\x1A\x18\x16\x16\x18\x31\x23\x25\x1D"
        "\x28\x3A\x33\x3D\x3C\x39\x33\x38\x37\x40\x48\x5C\x4E\x40\x44\x57\x45\x37\x38\x50\x6D\x51\x57\x5F\x62"
        "\x67\x68\x67\x3E\x4D\x71\x79\x70\x64\x78\x5C\x65\x67\x63\xFF\xC0\x00\x0B\x08\x00\x08\x00\x08\x01\x01"
        "\x11\x00\xFF\xC4\x00\x14\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x04\xFF"
        "\xC4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xDA\x00\x08"
        "\x01\x01\x00\x00\x3F\x00\x6B\xFF\xD9",
        159);
    const support::TempFolder folder;
    ASSERT_TRUE(Bitmap(8, 8, OPAQUE | RED).savePng(folder.path() / "red.png"));
    const std::string png = readFile(folder.path() / "red.png").value();

    // Where the low bytes of height and width stand.
    const std::size_t jpegFrame = jpeg.find("\xFF\xC0");
    // JPEG keeps two bytes a side, 5 and 7 bytes after the start of the frame's marker. PNG keeps
    // four, and 22 and 18 skip the upper two, which are zero here.
    const std::pair<std::string, std::array<std::size_t, 2>> filesAndSides[] = {{jpeg, {jpegFrame + 5, jpegFrame + 7}},
                                                                                {png, {22, 18}}};
    for (const auto& [file, sides] : filesAndSides) {
        // The unchanged file must decode first, so that the refusal below is down to the new
        // sides.
        const std::optional<Bitmap> honest = Bitmap::decode(file);
        ASSERT_TRUE(honest);
        EXPECT_EQ(honest->width(), 8);
        std::string boastful = file; // 60,000 pixels square: 10 GB once decoded
        for (const std::size_t side : sides) {
            // Both formats put the high byte first: 0xEA60 is 60,000.
            boastful.at(side) = '\xEA';
            boastful.at(side + 1) = '\x60';
        }
        EXPECT_FALSE(Bitmap::decode(boastful));
    }
}

TEST(Bitmap, ComesBackFromAPngWithEveryChannelInItsPlace) {
    Bitmap picture(3, 2);
    // The first colour differs in every channel, so swapped channels would show.
    const std::uint32_t colours[] = {0xFF123456, 0x80FF0000, 0x4000FF00, 0x000000FF, 0xFFFFFFFF, 0x01020304};
    for (int index = 0; index < 6; ++index)
        picture.setPixel(index % 3, index / 3, colours[index]);
    const support::TempFolder folder;
    ASSERT_TRUE(picture.savePng(folder.path() / "colours.png"));
    const std::optional<Bitmap> decoded = Bitmap::decode(readFile(folder.path() / "colours.png").value());
    ASSERT_TRUE(decoded);
    // Alpha is compared for all six. Full colours are compared for four, leaving out the wholly
    // transparent pixel and the nearly transparent one.
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(decoded->pixel(index % 3, index / 3) >> 24, colours[index] >> 24) << index;
    for (const int opaque : {0, 4})
        EXPECT_EQ(decoded->pixel(opaque % 3, opaque / 3), colours[opaque]);
    EXPECT_EQ(decoded->pixel(1, 0), 0x80FF0000U);
    EXPECT_EQ(decoded->pixel(2, 0), 0x4000FF00U);
}

} // namespace
} // namespace rt
