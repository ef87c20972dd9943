/*
 * Pins down where elements land for a given anchor, pivot, scale and set of attributes, and how
 * scroll groups lay out their children again. Most cases are tables of markup and expected
 * rectangles, worked out for the 100 x 40 box picture on a 1024 x 768 stage. Bounds are compared
 * in stage coordinates, so a nested element's place includes that of its parents. The same element
 * is often shown once per row, with mScreen holding the current one.
 */
#include "engine/Menu2D/MenuImage2D.hpp"
#include "engine/Menu2D/MenuScrollGroup2D.hpp"
#include "engine/Menu2D/MenuText2D.hpp"
#include "support/engine/MenuTest.hpp"

#include <numbers>

namespace engine {
namespace {

using MenuLayout = support::MenuTest;
using rt::Point;
using rt::Rect;

TEST_F(MenuLayout, AnchorsPlaceElementsAndRoots) {
    struct Case {
        std::vector<std::string> codes;
        Point element; // 100 x 40
        Point root;
    };
    // An element's centre moves by half its size: at "tl" (10, 5) becomes (10 + 50, 5 + 20) = (60,
    // 25). A root is instead offset from the matching point of the stage: "br" gives (1024 + 10,
    // 768 + 5). With an empty code both use (10, 5) as it stands; with an unknown word such as
    // "middle" the root stays at (0, 0).
    const Case cases[] = {
        {{"tl", "top left", "TL"}, {60, 25}, {10, 5}},
        {{"tr", "top right"}, {-40, 25}, {1034, 5}},
        {{"bl", "bottom left"}, {60, -15}, {10, 773}},
        {{"br", "bottom right"}, {-40, -15}, {1034, 773}},
        {{"l", "left"}, {60, 5}, {10, 389}},
        {{"r", "right"}, {-40, 5}, {1034, 389}},
        {{"t", "top"}, {10, 25}, {522, 5}},
        {{"b", "bottom"}, {10, -15}, {522, 773}},
        {{"c", "center"}, {10, 5}, {522, 389}},
        {{""}, {10, 5}, {10, 5}},
        {{"middle"}, {10, 5}, {0, 0}},
    };
    for (const Case& each : cases) {
        for (const std::string& code : each.codes) {
            // The same attributes go to the root and to both children, so one screen checks both
            // columns of the table.
            fresh().read(fmt::format(
                "<menu {0}><image name='image' asset='box' {0}/><button name='button' asset='box' {0}/></menu>",
                "x='10' y='5' anchor='" + code + "'"));
            EXPECT_EQ(mScreen->position(), each.root) << code;
            for (const char* name : {"image", "button"})
                EXPECT_EQ(mScreen->get(name).bounds().centre(), each.element) << code << ' ' << name;
        }
    }
}

TEST_F(MenuLayout, ListsAndScrollGroupsAddTheirOwnPivotToTheAnchor) {
    struct Case {
        const char* anchor;
        Point list; // the top left corner of 200 x 100 at the origin
        Point scrollGroup;
    };
    // At "tl" an ordinary element would have its corner at the origin, but these two are moved by
    // a further half of their size, to (100, 50). The scroll group differs from the list at "c",
    // where it sits 50 lower, and at "t", where it sits 50 higher.
    const Case cases[] = {{"c", {-100, -50}, {-100, 0}},     {"l", {100, 0}, {100, 0}},
                          {"r", {-300, 0}, {-300, 0}},       {"t", {-100, 50}, {-100, 0}},
                          {"b", {-100, -150}, {-100, -150}}, {"tl", {100, 50}, {100, 50}}};
    for (const auto& [anchor, list, scrollGroup] : cases) {
        show(fmt::format("<list name='list' width='200' height='100' anchor='{0}'/><scrollgroup name='group' "
                         "width='200' height='100' anchor='{0}'/>",
                         anchor));
        EXPECT_EQ(boundsOf("list"), (Rect{list.x, list.y, 200, 100})) << anchor;
        EXPECT_EQ(boundsOf("group"), (Rect{scrollGroup.x, scrollGroup.y, 200, 100})) << anchor;
    }
    // The fraction of the width is dropped, and so is that of its half: 641.9 becomes 641, and the
    // left edge is -320 rather than -320.5.
    show("<list name='list' width='200' height='100'/>").get<MenuList2D>("list").setContainerWidth(641.9);
    EXPECT_EQ(boundsOf("list"), (Rect{-320, -50, 641, 100}));
}

TEST_F(MenuLayout, AScaledElementCoversItsUnscaledPlaceGrownAboutItsPosition) {
    // An element's content is centred on half of its own size, inside its scale: at scale 2 the element and each of
    // its parts cover twice what they cover at scale 1, about (x, y), and each part covers the whole element (a text
    // input's typing area lies on its picture).
    // A button and a slider are anchored by their picture's size before scaling, so only their centre is compared.
    const std::vector<std::string> anyAnchor{"c", "tl", "br"};
    const std::vector<std::string> centred{"c"};
    // The tuples refer to the two anchor lists above rather than copying them, so those must live
    // as long as this table.
    const std::tuple<const char*, const char*, const std::vector<std::string>&> elements[] = {
        {"image", "asset='box'", anyAnchor},
        {"button", "asset='box'", centred},
        {"progress", "asset='box' fill='box'", anyAnchor},
        {"check", "assetoff='dot' asseton='dot' text='Sound'", anyAnchor},
        {"radio", "image='dot' imageselected='dot' text='Left'", anyAnchor},
        {"textinput", "width='200' height='50' prompt='Name'", anyAnchor},
        {"textinput",
         "asset='box' slice9='1' slice9x='10' slice9y='10' slice9width='80' slice9height='20' width='400' height='60'",
         anyAnchor},
        {"textinput", "asset='box' slice3='true' slice3x='10' slice3x2='80' width='400' height='60'", anyAnchor},
        {"list", "width='200' height='100' showback='true'", anyAnchor},
        {"toggle", "backtexture='box' asseton='dot'", anyAnchor},
        {"slider", "asset='dot' assetback='box'", centred},
        {"pickerlist", "asset='box' width='200' height='64' label='Pick'", anyAnchor},
        {"scrolltext", "width='200' height='100' text='Hello'", anyAnchor},
        {"scrollgroup", "width='200' height='100'", anyAnchor},
    };
    const Point place{500, 300};
    // Doubles a rectangle about the element's position: (450, 280, 100, 40) becomes (400, 260,
    // 200, 80) about (500, 300).
    const auto grown = [&](const Rect& bounds) {
        return Rect{place.x + 2 * (bounds.x - place.x), place.y + 2 * (bounds.y - place.y), 2 * bounds.width,
                    2 * bounds.height};
    };
    // Shows the element afresh and returns its own bounds first, followed by those of its direct
    // children, so index 0 stands for the whole element in the comparisons below.
    const auto partsOf = [&](const char* tag, const char* attributes, const std::string& anchor, double scale) {
        show(fmt::format("<{0} name='element' x='{1}' y='{2}' anchor='{3}' scale='{4}' {5}/>", tag, place.x, place.y,
                         anchor, scale, attributes));
        std::vector<Rect> parts{boundsOf("element")};
        for (const auto& part : mScreen->get("element").children())
            parts.push_back(part->globalBounds());
        return parts;
    };
    for (const auto& [tag, attributes, anchors] : elements) {
        for (const std::string& anchor : anchors) {
            const std::vector<Rect> unscaled = partsOf(tag, attributes, anchor, 1);
            const std::vector<Rect> scaled = partsOf(tag, attributes, anchor, 2);
            // The loop indexes both lists together, so it must not run when their lengths differ.
            ASSERT_EQ(scaled.size(), unscaled.size()) << tag << ' ' << attributes;
            for (std::size_t part = 0; part < scaled.size(); ++part) {
                EXPECT_EQ(scaled[part], grown(unscaled[part]))
                    << tag << ' ' << attributes << ' ' << anchor << " part " << part;
                EXPECT_EQ(scaled[part], scaled[0]) << tag << ' ' << attributes << ' ' << anchor << " part " << part;
            }
        }
    }
}

TEST_F(MenuLayout, ATextHangsFromItsEdgeOrCentreAndItsMiddle) {
    // The share is the part of the label's width that lies left of x: none for "l", half for "c",
    // all for "r". "t" hangs like "l".
    const std::pair<const char*, double> shareLeftOfX[] = {{"l", 0}, {"c", 0.5}, {"r", 1}, {"t", 0}};
    for (const auto& [anchor, share] : shareLeftOfX) {
        show(fmt::format("<group name='panel'><text name='text' x='300' y='200' anchor='{}' text='x' drop='true' "
                         "dropdist='3'/></group>",
                         anchor));
        const auto& text = mScreen->get<MenuText2D>("text");
        // Measured while the text is still a single line, as the measure for the two-line text
        // below.
        const double oneLine = text.mLabel->height();
        mScreen->hide("panel");
        // A text changed while its panel is hidden must be laid out by its new size once shown:
        // two lines high and still centred on y = 200.
        mScreen->setText("text", "Changed while\\nhidden");
        mScreen->show("panel");

        const Rect label = text.mLabel->globalBounds();
        EXPECT_EQ(label.height, 2 * oneLine);
        EXPECT_NEAR(label.x + label.width * share, 300, 1) << anchor;
        EXPECT_NEAR(label.centre().y, 200, 1) << anchor;
        // The shadow is the same size as the label and lies dropdist to the right and below.
        EXPECT_EQ(text.mDropLabel->globalBounds(), (Rect{label.x + 3, label.y + 3, label.width, label.height}));
    }
}

TEST_F(MenuLayout, CommonAttributesOverrideEachOtherInTheirOrder) {
    show(R"(<image name='a' asset='box.png' scale='2' scalex='3' anchor='tl' color='oxff0000' visible='False'/>
            <image name='b' asset='box' scale='0' scaley='0.5' x='' y='67.5'/>
            <image name='c' asset='box' rotation='90' rotate='10' alpha='0.25' visible='false'/>)");
    // scale wins over scalex, giving 200 x 80 and not 300 x 80. The misspelt colour prefix still
    // yields red, and "False" with a capital does not hide the image.
    EXPECT_EQ(boundsOf("a"), (Rect{0, 0, 200, 80}));
    EXPECT_EQ(mScreen->get<MenuImage2D>("a").mImage->color(), 0xFF0000);
    EXPECT_TRUE(mScreen->isShown("a"));
    // A scale of 0 counts as not given, so only scaley applies: 40 * 0.5 = 20 high, from 67.5 - 10
    // = 57.5. The empty x reads as 0.
    EXPECT_EQ(boundsOf("b"), (Rect{-50, 57.5, 100, 20}));
    // rotation wins over rotate, and its degrees are held as radians.
    EXPECT_DOUBLE_EQ(mScreen->get("c").rotation(), std::numbers::pi / 2);
    EXPECT_EQ(mScreen->get("c").alpha(), 0.25);
    EXPECT_FALSE(mScreen->isShown("c"));
}

TEST_F(MenuLayout, AScrollGroupLaysItsChildrenOutAgainWhenATextGrows) {
    show(
        R"(<scrollgroup name='group' anchor='l' x='-100' width='200' height='100' vertical='true' gap='5' scrolldir='vert'>
              <text name='text' text='one'/><group name='row'><image asset='box'/></group>
            </scrollgroup>)");
    const double line = boundsOf("text").height;
    EXPECT_EQ(boundsOf("row").y, line + 5);

    mScreen->setText("text", "1\\n2\\n3\\n4");
    mTest.advance();
    EXPECT_EQ(boundsOf("row").y, 4 * line + 5);
    // The content is four lines, the gap of 5 and the 40 of the picture; the view shows 100 of it.
    EXPECT_EQ(mScreen->get<MenuScrollGroup2D>("group").mScrollContainer->maxVerticalScrollPosition(),
              4 * line + 45 - 100);

    show("<scrollgroup vertical='true' horizontal='true' anchor='tl' width='0' height='0'><image asset='box'/><image "
         "name='second' asset='box'/></scrollgroup>");
    // When both directions are asked for, horizontal wins: the second image follows the first at x
    // = 100 instead of standing below it.
    EXPECT_EQ(boundsOf("second"), (Rect{100, 0, 100, 40}));
}

} // namespace
} // namespace engine
