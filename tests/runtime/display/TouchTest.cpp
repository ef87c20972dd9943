/*
 * Feeds touches, focus changes and typed text straight into a stage and checks which objects hear
 * of them. The fixture puts a button inside a panel and logs what both are told, so a single list
 * shows the target, the bubbling and the order. Each test sends touches through the fixture and
 * compares the log, which is emptied on every reading.
 */
#include "runtime/display/Quad.hpp"
#include "runtime/display/Stage.hpp"

#include <gmock/gmock.h>

#include <utility>

namespace rt {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

class Touches : public testing::Test {
protected:
    // Logs each touch event that reaches the object as its name and phase, then hands the object
    // back so that it can be wrapped where it is made.
    template <class T>
    std::shared_ptr<T> watched(std::shared_ptr<T> object, const std::string& name) {
        object->addEventListener(TouchEvent::TOUCH, &mStage, [this, name](const TouchEvent& event) {
            // Indexed by the value of the phase, so the order must match that of TouchPhase.
            constexpr const char* PHASES[] = {"hover", "began", "moved", "ended", "cancelled"};
            mHeard.push_back(name + " " + PHASES[static_cast<int>(event.phase())]);
        });
        return object;
    }

    std::vector<std::string> hear(std::initializer_list<Touch> touches) {
        for (const Touch& touch : touches)
            mStage.inputTouch(touch);
        // Also returns what was logged since the last call, such as a cancellation caused by
        // captureTouch in between.
        return std::exchange(mHeard, {});
    }

    Stage mStage{400, 400};
    std::vector<std::string> mHeard;
    // Built by watched(), which uses mStage, so the stage and the log must be declared before the
    // two objects.
    std::shared_ptr<Sprite> mPanel = watched(mStage.makeChild<Sprite>(), "panel");
    std::shared_ptr<Quad> mButton = watched(mPanel->makeChild<Quad>(100, 100), "button");
};

TEST_F(Touches, LandOnTheFrontmostObjectThatTakesThem) {
    const auto cover = mStage.makeChild<Sprite>();
    const auto sheet = cover->makeChild<Quad>(50, 50);
    cover->setScale(2);
    EXPECT_EQ(&mStage.objectAt({90, 90}), sheet.get());

    // The clip is in the cover's own units: 20 at scale 2 reaches to 40 on the stage, so 90 falls
    // through to the button.
    cover->setClipRect(Rect{0, 0, 20, 20});
    EXPECT_EQ(&mStage.objectAt({90, 90}), mButton.get());
    cover->setTouchable(false);
    EXPECT_EQ(&mStage.objectAt({10, 10}), mButton.get());
    mPanel->setVisible(false);
    EXPECT_EQ(&mStage.objectAt({10, 10}), &mStage);
}

TEST_F(Touches, StayWithThePressedObjectAndBubble) {
    EXPECT_THAT(
        hear({{0, Began, {5, 5}}, {0, Moved, {300, 300}}, {0, Ended, {300, 300}}}),
        ElementsAre("button began", "panel began", "button moved", "panel moved", "button ended", "panel ended"));
}

TEST_F(Touches, OfTwoFingersGoTheirOwnWays) {
    watched(mStage.makeChild<Quad>(50, 50), "other")->setX(200);
    hear({{1, Began, {5, 5}}, {2, Began, {205, 5}}});
    // Each finger is lifted over the other's object, yet the end goes to where that finger went
    // down.
    EXPECT_THAT(hear({{2, Ended, {5, 5}}, {1, Ended, {205, 5}}}),
                ElementsAre("other ended", "button ended", "panel ended"));
}

TEST_F(Touches, AreCancelledWhenTheObjectLosesThem) {
    hear({{0, Hover, {5, 5}}});
    EXPECT_THAT(hear({{0, Hover, {300, 5}}}), ElementsAre("button cancelled", "panel cancelled"));

    hear({{0, Began, {5, 5}}});
    mStage.captureTouch(0, *mPanel);
    // The panel hears no cancellation, as it is the one that took the touch over.
    EXPECT_THAT(hear({{0, Ended, {5, 5}}}), ElementsAre("button cancelled", "panel ended"));

    hear({{0, Began, {5, 5}}});
    mStage.setActive(false);
    EXPECT_THAT(hear({{0, Ended, {5, 5}}}), ElementsAre("button cancelled", "panel cancelled"));

    hear({{0, Began, {5, 5}}});
    mPanel->setTouchable(false);
    EXPECT_THAT(hear({{0, Ended, {5, 5}}}), ElementsAre("button cancelled", "panel cancelled"));
}

TEST_F(Touches, ElsewhereTakeTheKeyboardAway) {
    std::string typed;
    mButton->addEventListener(TextEvent::TEXT_INPUT, &mStage, [&](const TextEvent& event) { typed += event.text; });
    mButton->addEventListener(Event::FOCUS_OUT, &mStage, [&] { typed += "|"; });

    mStage.setFocus(mButton.get());
    hear({{0, Began, {5, 5}}, {0, Ended, {5, 5}}});
    mStage.inputText("é");
    hear({{0, Began, {300, 5}}});
    mStage.inputText("lost");

    mStage.setFocus(mButton.get());
    mPanel->setVisible(false);
    mStage.inputText("unseen");
    // One bar for the press elsewhere and one for hiding the panel; pressing the focused button
    // itself adds none.
    EXPECT_EQ(typed, "é||");
}

} // namespace
} // namespace rt
