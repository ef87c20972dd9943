#include "Workshop.hpp"
#include "bake/Sheet.hpp"
#include "bake/SvgReader.hpp"

namespace bake {
namespace {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

using PictureTest = Workshop;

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
    EXPECT_EQ(seen, (std::vector<Seen>{
                        {"ours", 6, RED}, {"ours_large", 18, RED}, {"theirs", 6, BLUE}, {"theirs_large", 18, BLUE}}));
    EXPECT_EQ(rasterise(reader.read(shirt, {{"home", "#0F0"}}).front()).at(1, 1), GREEN);
    EXPECT_EQ(rasterise(reader.read(shirt, {}, ".cloth { fill: var(--away); }").front()).at(1, 1), BLUE);
}

TEST_F(PictureTest, TrimmedTwinsShareARegionAndKeepTheirOwnFrames) {
    source("art/near.svg", svg(40, 30, R"(<rect x="5" y="6" width="4" height="3"/>)"));
    source("art/far.svg", svg(40, 30, R"(<rect x="25" y="20" width="4" height="3"/>)"));
    bake();
    const std::string atlas = baked().at("art/framework_art.xml");
    EXPECT_THAT(atlas, testing::HasSubstr(R"("near" x="4" y="4" width="12" height="10" frameX="-8" frameY="-10" )"
                                          R"(frameWidth="80" frameHeight="60")"));
    EXPECT_THAT(atlas, testing::HasSubstr(R"("far" x="4" y="4" width="12" height="10" frameX="-48" frameY="-38")"));
}

TEST_F(PictureTest, EveryRegionIsRingedByItsOwnEdge) {
    std::vector<Image> pictures;
    for (std::uint8_t index = 1; index <= 40; ++index) {
        Image& picture = pictures.emplace_back(1 + index * 7 % 31, 1 + index * 5 % 23);
        for (int pixel = 0; pixel < picture.width() * picture.height(); ++pixel) {
            picture.at(pixel % picture.width(), pixel / picture.width()) = {index, 0, 0, 255};
        }
    }
    const Sheet sheet = pack(pictures);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const Box& region = sheet.regions[index];
        for (int y = region.y - 4; y < region.y + region.height + 4; ++y) {
            for (int x = region.x - 4; x < region.x + region.width + 4; ++x) {
                ASSERT_EQ(sheet.image.at(x, y), pictures[index].at(0, 0)) << "picture " << index;
            }
        }
    }
}

TEST_F(PictureTest, AFontIsKernedCentredAndHasAStandIn) {
    source("fonts/body.xml", readFile(fs::path(PENVARRO_ASSETS) / "fonts/body.xml"));
    bake();
    pugi::xml_document font;
    ASSERT_TRUE(font.load_string(baked().at("fonts/body.fnt").c_str()));
    const auto number = [&](const char* query) { return pugi::xpath_query(query).evaluate_number(font); };

    EXPECT_LT(number("//kerning[@first=65 and @second=86]/@amount"), 0) << "AV";
    EXPECT_NEAR(number("//char[@id=72]/@yoffset + //char[@id=72]/@height div 2"), number("//@lineHeight div 2"), 1);
    EXPECT_EQ(number("count(//char[@id=233 or @id=321 or @id=8230 or @id=65533][@width > 10])"), 4) << "é Ł … and ?";
}

} // namespace
} // namespace bake
