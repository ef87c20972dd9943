/*
 * Reads scroll groups and lists from markup and checks what the runtime containers inside them end
 * up with. show() puts the markup on mScreen, and the checks reach through the named element to
 * its scroll container or list. Row counts are read after mTest.advance(), so that new data has
 * had a step to reach the renderers.
 */
#include "engine/Menu2D/MenuList2D.hpp"
#include "engine/Menu2D/MenuScrollGroup2D.hpp"
#include "support/engine/MenuTest.hpp"

namespace engine {
namespace {

using MenuContainers = support::MenuTest;
using rt::Rect;
using rt::ui::Direction;

TEST_F(MenuContainers, AScrollGroupScrollsOnlyTheWaysItsDirectionNames) {
    struct Case {
        const char* direction;
        bool acrossToo;
        bool downToo;
    };
    // The box picture is 100 x 40 and centred on (200, 200), so it reaches x = 250 and y = 220.
    // Past the 100 x 100 view that leaves 150 to scroll across and 120 down. A word that is not
    // known, such as "sideways", allows both ways.
    const Case cases[] = {{"hori", true, false},     {"horizontal", true, false}, {"vert", false, true},
                          {"vertical", false, true}, {"both", true, true},        {"sideways", true, true}};
    for (const auto& [direction, across, down] : cases) {
        const auto& group = show(fmt::format("<scrollgroup name='group' anchor='tl' width='100' height='100' "
                                             "scrolldir='{}'><image asset='box' x='200' y='200'/></scrollgroup>",
                                             direction))
                                .get<MenuScrollGroup2D>("group");
        const rt::ui::ScrollContainer& container = *group.mScrollContainer;
        EXPECT_EQ(container.maxHorizontalScrollPosition(), across ? 150 : 0) << direction;
        EXPECT_EQ(container.maxVerticalScrollPosition(), down ? 120 : 0) << direction;
        EXPECT_EQ(container.scrollBar(Direction::Horizontal) != nullptr, across) << direction;
        EXPECT_EQ(container.scrollBar(Direction::Vertical) != nullptr, down) << direction;
    }
}

TEST_F(MenuContainers, AListShowsTheRowsOfItsLastDataAndNoneBeforeIt) {
    auto& list = show("<list name='list' anchor='tl' width='200' height='300'/>").get<MenuList2D>("list");
    EXPECT_TRUE(list.getData().empty());
    list.addData({});
    mTest.advance();
    EXPECT_TRUE(list.mList->renderers().empty());

    mScreen->fillList("list", 3);
    mTest.advance();
    EXPECT_EQ(list.mList->renderers().size(), 3);
    // New data replaces the old: after three rows, this one leaves a single renderer, not four.
    list.addData({std::make_shared<rt::ui::ListItem>("Only")});
    mTest.advance();
    ASSERT_EQ(list.mList->renderers().size(), 1);
    EXPECT_EQ(list.mList->renderers().front()->data()->label, "Only");
    EXPECT_EQ(list.getData(), list.mList->dataProvider());
}

TEST_F(MenuContainers, AListThatIsNotMadeYetTakesNoData) {
    show("<group name='later' visible='false'><list name='list' width='200' height='300'/></group>", false);
    auto& list = mScreen->get<MenuList2D>("list");
    // The list inside the hidden group does not exist yet, so these rows are dropped, and showing
    // the group later does not bring them back.
    mScreen->fillList("list", 3);
    EXPECT_TRUE(list.getData().empty());
    mScreen->show("later");
    EXPECT_TRUE(list.getData().empty());
}

TEST_F(MenuContainers, AListCentredOnItsPlaceSpansItsSizeAroundIt) {
    show("<group name='panel'><list name='list' y='-20' width='640' height='480'/></group>");
    EXPECT_EQ(boundsOf("list"), (Rect{-320, -260, 640, 480}));
}

} // namespace
} // namespace engine
