/*
 * Drawings are followed from SVG text to pixels, then to packed atlases and fonts, with the result
 * read back from the PNG and XML. Some tests call the reader, the rasteriser or the packer
 * directly, while others write sources and run the whole bake. The expected numbers tie the two
 * scales together: a picture or glyph may take fewer pixels at 1x, but it must lay out the same.
 */
#include "Workshop.hpp"
#include "bake/Atlas.hpp"
#include "bake/Sheet.hpp"
#include "bake/SvgReader.hpp"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>

namespace bake {
namespace {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

using PictureTest = Workshop;

// Gives an empty image if the PNG header cannot be read. Asking for RGBA before the read is
// finished makes libpng convert other layouts, and a row stride of 0 means tightly packed rows, so
// the pixels of an Image must lie in one block.
Image readPng(const std::string& bytes) {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&header, bytes.data(), bytes.size()) == 0) {
        return {};
    }
    header.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    png_image_finish_read(&header, nullptr, &image.at(0, 0), 0, nullptr);
    return image;
}

// The two variant groups multiply: each kit is paired with each size and the names are joined, as
// in ours and _large. The inner var gives home or away, which then names the colour to look up.
TEST_F(PictureTest, OneDrawingIsRecolouredByVariantPaletteAndStyleSheet) {
    source("shared/style.css", ":root { --home: #F00; --away: #00F; }");
    source("art/shirt.svg", R"-(<svg xmlns="http://www.w3.org/2000/svg" width="calc(1 + 2 * var(--size))" height="2">
        <variants kit="home"><variant name="ours"/><variant name="theirs" kit="away"/></variants>
        <variants><variant size="1"/><variant name="_large" size="4"/></variants>
        <rect class="cloth" width="9" height="2" fill="var(--var(--kit))"/></svg>)-");
    const SvgReader reader(mAssets);
    const fs::path shirt = mAssets / "art/shirt.svg";

    using Seen = std::tuple<std::string, int, Pixel>;
    std::vector<Seen> seen;
    for (const Drawing& drawing : reader.read(shirt)) {
        const Image image = rasterise(drawing);
        seen.emplace_back(drawing.name, image.width(), image.at(1, 1));
    }
    // Widths are in pixels at two to the unit: size 1 gives 1 + 2 * 1 = 3 units or 6 pixels, and
    // size 4 gives 9 units or 18 pixels.
    EXPECT_EQ(seen, (std::vector<Seen>{
                        {"ours", 6, RED}, {"ours_large", 18, RED}, {"theirs", 6, BLUE}, {"theirs_large", 18, BLUE}}));
    // The palette passed to read wins over the value in style.css, so home turns green.
    EXPECT_EQ(rasterise(reader.read(shirt, {{"home", "#0F0"}}).front()).at(1, 1), GREEN);
    // A rule in the extra style sheet wins over the fill attribute of the element.
    EXPECT_EQ(rasterise(reader.read(shirt, {}, ".cloth { fill: var(--away); }").front()).at(1, 1), BLUE);
}

TEST_F(PictureTest, TrimmedTwinsShareARegionAndKeepTheirOwnFramesAtBothScales) {
    source("art/near.svg", svg(40, 30, R"(<rect x="5" y="6" width="4" height="3"/>)"));
    source("art/far.svg", svg(40, 30, R"(<rect x="25" y="20" width="4" height="3"/>)"));
    bake();
    const std::string large = baked().at("art/framework_art@2x.xml");
    // At 2x the rectangle starts at 10, 12 and measures 8 by 6. Two spare pixels on each side make
    // the region 12 by 10 and start it at 8, 10, which the frame gives as negative offsets. The
    // full picture stays 80 by 60.
    EXPECT_THAT(large, testing::HasSubstr(R"("near" x="4" y="4" width="12" height="10" frameX="-8" frameY="-10" )"
                                          R"(frameWidth="80" frameHeight="60")"));
    // Same x and y as near, since the trimmed pixels are equal. The frame differs: 25 * 2 - 2 = 48
    // and 20 * 2 - 2 = 38.
    EXPECT_THAT(large, testing::HasSubstr(R"("far" x="4" y="4" width="12" height="10" frameX="-48" frameY="-38")"));
    const std::string small = baked().at("art/framework_art@1x.xml");
    EXPECT_THAT(small, testing::HasSubstr(R"(scale="1")"));
    // The margin is two pixels at this scale as well, so the size is 4 + 4 by 3 + 4 and the frame
    // starts at 5 - 2, 6 - 2.
    EXPECT_THAT(small, testing::HasSubstr(R"("near" x="4" y="4" width="8" height="7" frameX="-3" frameY="-4" )"
                                          R"(frameWidth="40" frameHeight="30")"));
    EXPECT_THAT(small, testing::HasSubstr(R"("far" x="4" y="4" width="8" height="7" frameX="-23" frameY="-18")"));
}

// Dividing the frame by the scale must give back the size in the source, even where that is no
// whole number of pixels: 13 at 0.4 is 5.2. A frame rounded to 5 would measure 12.5 on the stage.
// The blank picture has nothing to trim to and must still keep its 3 by 5.
TEST_F(PictureTest, APictureMeasuresItsDesignSizeAtEveryScale) {
    const std::string body = R"(<rect x="1" y="1" width="9" height="4"/>)";
    for (const double scale : {0.4, 0.8, 1.0, 2.0}) {
        const Files files =
            bakeAtlas("sheet", {{"odd", svg(13, 7, body), 13, 7, scale},
                                {"blank", svg(3, 5, ""), 3, 5, scale},
                                {"whole", svg(30, 30, R"(<rect width="30" height="30"/>)"), 30, 30, scale}});
        pugi::xml_document atlas;
        ASSERT_TRUE(atlas.load_string(files.at("sheet.xml").c_str()));
        for (const auto entry : atlas.child("TextureAtlas").children("SubTexture")) {
            // An entry without a frame attribute is as large as its region, so the region's own
            // side stands in for it.
            const auto frame = [&](const char* side, const char* fallback) {
                return entry.attribute(side).as_double(entry.attribute(fallback).as_double());
            };
            const std::string name = entry.attribute("name").value();
            const double width = name == "odd" ? 13 : name == "blank" ? 3 : 30;
            const double height = name == "odd" ? 7 : name == "blank" ? 5 : 30;
            EXPECT_DOUBLE_EQ(frame("frameWidth", "width") / scale, width) << name << " at " << scale;
            EXPECT_DOUBLE_EQ(frame("frameHeight", "height") / scale, height) << name << " at " << scale;
        }
    }
}

TEST_F(PictureTest, EveryRegionIsRingedByItsOwnEdge) {
    std::vector<Image> pictures;
    for (std::uint8_t index = 1; index <= 40; ++index) {
        // Widths run from 1 to 31 and heights from 1 to 23; the first picture is 8 by 6. Sides of
        // a single pixel occur too, at index 31 for the width and 23 for the height.
        Image& picture = pictures.emplace_back(1 + index * 7 % 31, 1 + index * 5 % 23);
        for (int pixel = 0; pixel < picture.width() * picture.height(); ++pixel) {
            // The index is the red value, so no two pictures are alike. None can share a region,
            // and a ring overwritten by a neighbour shows up as a wrong colour.
            picture.at(pixel % picture.width(), pixel / picture.width()) = {index, 0, 0, 255};
        }
    }
    const Sheet sheet = pack(pictures);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const Box& region = sheet.regions[index];
        // The ring is four pixels wide, corners included, and has to lie within the sheet even for
        // a region at its border.
        for (int y = region.y - 4; y < region.y + region.height + 4; ++y) {
            for (int x = region.x - 4; x < region.x + region.width + 4; ++x) {
                // One plain colour fills the picture, so its first pixel stands for all of its
                // edges.
                ASSERT_EQ(sheet.image.at(x, y), pictures[index].at(0, 0)) << "picture " << index;
            }
        }
    }
}

TEST_F(PictureTest, EveryRegionOfABakedAtlasIsRingedByItsEdgeAtBothScales) {
    for (int index = 0; index < 12; ++index) {
        // The colours are multiples of 0x135, from #135 up to twelve times that, which stays below
        // 0xFFF, so they all differ. The rectangle is larger than any of the pictures and is cut
        // off at their edges. The circle keeps one unit away from the edge, so the ring should
        // show the plain colour.
        source(fmt::format("game/art/part_{}.svg", index),
               svg(7 + index * 5, 9 + index * 3,
                   fmt::format(R"(<rect width="100" height="100" fill="#{:03X}"/><circle cx="3" cy="3" r="2"/>)",
                               0x135 * (index + 1) % 0xFFF)));
    }
    bake();
    for (const char* suffix : {"@1x", "@2x"}) {
        const Files files = baked();
        const Image page = readPng(files.at(fmt::format("game/art/match_art{}.png", suffix)));
        pugi::xml_document atlas;
        ASSERT_TRUE(atlas.load_string(files.at(fmt::format("game/art/match_art{}.xml", suffix)).c_str()));
        for (const auto entry : atlas.child("TextureAtlas").children("SubTexture")) {
            const Box region{entry.attribute("x").as_int(), entry.attribute("y").as_int(),
                             entry.attribute("width").as_int(), entry.attribute("height").as_int()};
            for (int y = region.y - 4; y < region.y + region.height + 4; ++y) {
                for (int x = region.x - 4; x < region.x + region.width + 4; ++x) {
                    // Clamping finds the nearest pixel of the region: one at x - 4, y - 4 is
                    // compared with the corner at x, y. Pixels inside the region are compared with
                    // themselves.
                    const Pixel& edge = page.at(std::clamp(x, region.x, region.x + region.width - 1),
                                                std::clamp(y, region.y, region.y + region.height - 1));
                    ASSERT_EQ(page.at(x, y), edge)
                        << entry.attribute("name").value() << suffix << " at " << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(PictureTest, AFontLaysOutAlikeAtBothScales) {
    source("fonts/title.xml", readFile(fs::path(PENVARRO_ASSETS) / "fonts/title.xml"));
    bake();
    pugi::xml_document small;
    pugi::xml_document large;
    ASSERT_TRUE(small.load_string(baked().at("fonts/title@1x.fnt").c_str()));
    ASSERT_TRUE(large.load_string(baked().at("fonts/title@2x.fnt").c_str()));
    // A query for a missing attribute gives NaN, which equals nothing, so an absent metric fails
    // the comparison instead of passing unseen.
    const auto number = [](const pugi::xml_document& font, const std::string& query) {
        return pugi::xpath_query(query.c_str()).evaluate_number(font);
    };
    EXPECT_EQ(number(small, "//page/@scale"), 0.5);
    EXPECT_EQ(number(large, "//page/@scale"), 1);
    for (const char* metric :
         {"//info/@size", "//@lineHeight", "//@base", "count(//char)", "count(//kerning)", "sum(//kerning/@amount)"}) {
        // These are in the same units in both files, so a text breaks and kerns alike whichever
        // one is loaded.
        EXPECT_EQ(number(small, metric), number(large, metric)) << metric;
    }
    const auto chars = large.select_nodes("//char");
    // Guards the loop below, which would pass without checking anything if the font had no glyphs.
    ASSERT_GT(chars.size(), 200U);
    for (const auto& found : chars) {
        const auto glyph = found.node();
        const std::string id = glyph.attribute("id").value();
        const std::string twin = "//char[@id=" + id + "]/@";
        for (const char* metric : {"xoffset", "yoffset", "xadvance"}) {
            EXPECT_EQ(number(small, twin + metric), glyph.attribute(metric).as_double()) << id << " " << metric;
        }
        for (const char* side : {"width", "height"}) {
            // Glyph sides count texture pixels, unlike the offsets above. The match must be exact,
            // so sides at 2x have to be even.
            EXPECT_EQ(2 * number(small, twin + side), glyph.attribute(side).as_double()) << id << " " << side;
        }
    }
}

TEST_F(PictureTest, AFontIsKernedCentredAndHasAStandIn) {
    source("fonts/body.xml", readFile(fs::path(PENVARRO_ASSETS) / "fonts/body.xml"));
    bake();
    pugi::xml_document font;
    ASSERT_TRUE(font.load_string(baked().at("fonts/body@2x.fnt").c_str()));
    const auto number = [&](const char* query) { return pugi::xpath_query(query).evaluate_number(font); };

    // 65 and 86 are A and V; a negative amount pulls them together. Were the pair missing, NaN
    // would fail the test too.
    EXPECT_LT(number("//kerning[@first=65 and @second=86]/@amount"), 0) << "AV";
    // The middle of the letter H may lie at most one unit from the middle of the line.
    EXPECT_NEAR(number("//char[@id=72]/@yoffset + //char[@id=72]/@height div 2"), number("//@lineHeight div 2"), 1);
    // 65533 is the replacement character. The width test rejects glyphs that are listed but have
    // next to nothing drawn.
    EXPECT_EQ(number("count(//char[@id=233 or @id=321 or @id=8230 or @id=65533][@width > 10])"), 4) << "é Ł … and ?";
}

} // namespace
} // namespace bake
