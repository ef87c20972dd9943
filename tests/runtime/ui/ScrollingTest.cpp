/*
 * Drives lists and a scroll container with simulated drags, taps, wheel turns and passing time,
 * then checks positions and rows. The list fixture makes rows that count their creation, filling
 * and release in a shared tally, which shows how far renderers are reused. Time moves on only when
 * a test advances it or drags over a duration, so a throw or a spring back has to be given time
 * before its result is read.
 */
#include "runtime/ui/Button.hpp"
#include "runtime/ui/List.hpp"
#include "runtime/ui/ScrollContainer.hpp"
#include "support/runtime/TestStage.hpp"

#include <gtest/gtest.h>

namespace rt::ui {
namespace {

// An item that holds nothing but the length of its row along the direction of scrolling.
struct Block : ListItem {
    explicit Block(double size) : length(size) {}
    double length;
};

// Kept outside the rows, so that the counts survive when rows are reused or destroyed.
struct Tally {
    int made = 0;
    int commits = 0;
    int released = 0;
    std::vector<int> tapped;
};

/// A row that is one button, as long as its item says.
class BlockRow : public ListItemRenderer {
public:
    explicit BlockRow(Tally& tally) : mTally(tally) {
        ++tally.made;
        mButton->addEventListener(Event::TRIGGERED, this, [this] { mTally.tapped.push_back(index()); });
    }
    void setOwner(List* list) override {
        ListItemRenderer::setOwner(list);
        // Adds one when the row is taken from its list, which shows as a null owner.
        mTally.released += list == nullptr;
    }

private:
    void commitData() override { ++mTally.commits; }
    // A row may be without data and then has no length. The height of 10 is just a wish: the list
    // stretches its rows to its own 200.
    void autoSizeIfNeeded() override { setSizeInternal({data() ? dataAs<Block>()->length : 0, 10}); }
    void layoutChildren() override { mButton->setSize(size().x, size().y); }

    Tally& mTally;
    std::shared_ptr<Button> mButton = makeChild<Button>();
};

class Scrolling : public testing::Test {
protected:
    // Fifty rows of 100 in a view of 600 leave 5000 - 600 = 4400 to scroll.
    Scrolling() {
        mList->setSize(600, 200);
        mList->setLayout({.direction = Direction::Horizontal, .hasVariableItemDimensions = true});
        mList->setItemRendererFactory([this] { return std::make_shared<BlockRow>(mTally); });
        fill(50, {100});
    }

    // Repeats the lengths in turn until there are enough rows, then advances the stage so that the
    // new rows are laid out before a test looks at them.
    void fill(std::size_t rows, const std::vector<double>& lengths) {
        ListItems items;
        for (std::size_t row = 0; row < rows; ++row)
            items.push_back(std::make_shared<Block>(lengths[row % lengths.size()]));
        mList->setDataProvider(std::move(items));
        mTest.advance();
    }
    [[nodiscard]] double position() const { return mList->horizontalScrollPosition(); }

    // The rows refer to the tally, so it is declared first and thereby destroyed last.
    Tally mTally;
    support::TestStage mTest;
    std::shared_ptr<List> mList = mTest.stage().makeChild<List>();
};

TEST_F(Scrolling, ATapTriggersARowAndADragFromItDoesNot) {
    // A small slip of the finger still counts as a tap, on row 250 / 100 = 2.
    mTest.drag({250, 100}, {256, 104}, 0.05);
    EXPECT_EQ(mTally.tapped, std::vector{2});
    EXPECT_EQ(position(), 0);

    // The finger stays down and rests for half a second, so there is no speed left at its release.
    // The way to the drag threshold is not scrolled.
    mTest.drag({250, 100}, {130, 100}, 0.3, false);
    mTest.advance(0.5);
    mTest.touch(TouchPhase::Ended, {130, 100});
    mTest.advance(1);
    EXPECT_EQ(mTally.tapped, std::vector{2});
    EXPECT_NEAR(position(), 120 - Scroller::DRAG_THRESHOLD, 0.01) << "a finger that had come to rest throws nothing";
}

TEST_F(Scrolling, AThrowCoastsAndATouchCatchesItWithoutTriggering) {
    mTest.drag({500, 100}, {300, 100}, 0.1);
    const double released = position();
    mTest.advance(0.2);
    EXPECT_GT(position(), released + 150);

    const double caught = position();
    // The touch that stops the list is used up by that and does not press the row beneath.
    mTest.tap({300, 100});
    mTest.advance(1);
    EXPECT_EQ(position(), caught);
    EXPECT_TRUE(mTally.tapped.empty());
}

TEST_F(Scrolling, APullPastTheStartStretchesAndSpringsBackEvenWhenAllRowsFit) {
    fill(2, {100});
    mTest.drag({50, 100}, {350, 100}, 0.3, false);
    // A pull of 300 moves the rows by less than 200, as the list resists beyond its end.
    EXPECT_LT(position(), -100);
    EXPECT_GT(position(), -200);
    EXPECT_DOUBLE_EQ(mList->renderers().front()->globalBounds().x, -position());

    mTest.touch(TouchPhase::Ended, {350, 100});
    mTest.advance(1.5);
    EXPECT_EQ(position(), 0);
    EXPECT_FALSE(Clock::get().contains(mList.get())) << "a list at rest costs nothing";
}

TEST_F(Scrolling, SettingThePositionEndsAPullThatIsUnderWay) {
    mTest.drag({50, 100}, {350, 100}, 0.3, false);
    // Setting the position lets go of the finger, so its next move changes nothing.
    mList->setHorizontalScrollPosition(0);
    mTest.touch(TouchPhase::Moved, {599, 100});
    EXPECT_EQ(position(), 0);
}

TEST_F(Scrolling, TheHardestThrowDoesNotBounceAsFarAsAPull) {
    mList->setHorizontalScrollPosition(700);
    mTest.drag({10, 100}, {590, 100}, 0.05);
    double furthest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        furthest = std::min(furthest, position());
        mTest.advance();
    }
    EXPECT_LT(furthest, 0);
    // The pull in the test above got further than 100; a throw must stay below that.
    EXPECT_GT(furthest, -100);
    EXPECT_EQ(position(), 0);
}

TEST_F(Scrolling, AnyWheelMovesAListButNotPastItsEnds) {
    // The turns add up: -5 from the place reached by 2 would lie before the start and stops at 0,
    // and 1000 stops at 4400. The wheel turns vertically although the list is horizontal.
    const std::pair<double, double> notchesAndPositions[] = {{2, 2 * Scroller::WHEEL_STEP}, {-5, 0}, {1000, 4400}};
    for (const auto& [notches, expected] : notchesAndPositions) {
        mTest.stage().inputWheel({300, 100}, {0, notches});
        mTest.advance(1.5);
        EXPECT_EQ(position(), expected);
    }
}

TEST_F(Scrolling, TenThousandUnevenRowsNeedOnlyTheRenderersInView) {
    const std::vector<double> lengths{100, 250, 60};
    fill(10000, lengths);
    // Walks the rows from left to right: the first begins at or before the left edge, each starts
    // where the last one ended, and the end reaches 600. No spare renderers may stay behind among
    // the children.
    const auto expectViewCovered = [&] {
        double edge = mList->renderers().front()->globalBounds().x;
        EXPECT_LE(edge, 0);
        for (const auto& row : mList->renderers()) {
            EXPECT_NEAR(row->globalBounds().x, edge, 1e-6);
            EXPECT_EQ(row->size(), (Point{lengths[static_cast<std::size_t>(row->index()) % 3], 200}));
            edge = row->globalBounds().right();
        }
        EXPECT_GE(edge, 600);
        EXPECT_EQ(mList->renderers().front()->parent()->children().size(), mList->renderers().size());
    };
    const auto visit = [&](double from, double step) {
        for (int count = 0; count < 100; ++count) {
            mList->setHorizontalScrollPosition(from + count * step);
            mList->validate();
            expectViewCovered();
        }
    };
    mTally.commits = 0;
    // Ends at 99 * 41 = 4059, where the view reaches 4659 and so the 35th row; filling each row
    // once stays below 40.
    visit(0, 41);
    EXPECT_LT(mTally.commits, 40) << "a row that stays in view is not filled again";
    visit(800000, -73);
    // At most seven of these rows reach into a view of 600, since six whole ones already take 820.
    EXPECT_LE(mTally.made, 9);
}

TEST_F(Scrolling, RowsCanBeReplacedFromTheirOwnHandlers) {
    // Holding the row keeps it alive after its own handler has made the list drop it, so its owner
    // can be checked.
    const auto row = mList->renderers().front();
    row->children().front()->addEventListener(Event::TRIGGERED, mList.get(), [this] {
        mList->setItemRendererFactory([this] { return std::make_shared<BlockRow>(mTally); });
        mList->setDataProvider({});
    });
    mTest.tap({50, 100});
    EXPECT_TRUE(mList->renderers().empty());
    // Every row ever made has been let go, including the one whose button was being tapped.
    EXPECT_EQ(mTally.released, mTally.made);
    EXPECT_EQ(row->owner(), nullptr);
}

TEST(ScrollContainers, ClipTheirItemsAndFollowThoseThatLeave) {
    support::TestStage test;
    const auto container = test.stage().makeChild<ScrollContainer>();
    container->setSize(100, 100);
    container->setLayout(LinearLayout{Direction::Vertical, 10});
    const auto red = std::make_shared<Quad>(100, 80, 0xFF0000);
    const auto green = std::make_shared<Quad>(100, 80, 0x00FF00);
    // Moves the pivot off the corner, so the layout has to place the item by its bounds.
    green->centrePivot();
    container->addItemAt(red, 0);
    container->addItemAt(green, 1);

    const Bitmap picture = test.capture();
    // Red takes 0 to 80, then a gap of 10, so green starts at 90 and is cut off at 100, for the
    // eye and for touches alike.
    EXPECT_EQ(picture.pixel(5, 95), 0xFF00FF00);
    EXPECT_EQ(picture.pixel(5, 105), 0xFF000000);
    EXPECT_EQ(&test.stage().objectAt({5, 105}), &test.stage());

    test.drag({50, 90}, {50, 0});
    test.advance(2);
    // The furthest it goes: 80 + 10 + 80 = 170 long, less the view of 100.
    EXPECT_EQ(container->verticalScrollPosition(), 70);
    red->removeFromParent();
    test.advance(1);
    // Green alone fits the view, so the container scrolls back to the start.
    EXPECT_EQ(green->globalBounds().y, 0);
}

} // namespace
} // namespace rt::ui
