/*
 * Turns raw input into events for objects in the tree, and runs deferred layout before anything is
 * drawn or hit. Each touch id has a pointer entry: Hover and Began look up a target by position,
 * while Moved and Ended stay with the recorded one. Targets and focus are weak references, since
 * any listener may destroy them. For the same reason state is stored before an event is sent, and
 * read again afterwards where it still matters.
 */
#include "runtime/display/Stage.hpp"

#include "runtime/display/DrawList.hpp"

#include <utility>

namespace rt {
namespace {

/// Layout may ask for more layout; a circle of such requests is cut here and goes on in the next frame.
constexpr int MAX_VALIDATION_ROUNDS = 16;

Stage* currentStage = nullptr;

void send(DisplayObject& target, const Touch& touch) {
    TouchEvent event(touch);
    target.dispatchEvent(event);
}

bool isWithin(const DisplayObject& object, const DisplayObject& ancestor) {
    return &object == &ancestor || (object.parent() && isWithin(*object.parent(), ancestor));
}

// Hit testing checks this on the way down to a new target; a held touch skips that search, so its
// target's ancestors are checked here on the way up.
bool takesTouches(const DisplayObject& object) {
    for (const DisplayObject* each = &object; each; each = each->parent())
        if (!each->touchable())
            return false;
    return object.isShowing();
}

} // namespace

Stage::Stage(int width, int height, std::string driverInfo)
    : mWidth(width), mHeight(height), mDriverInfo(std::move(driverInfo)) {
    currentStage = this;
}

// An older stage does not become current again when the newest one goes.
Stage::~Stage() {
    if (currentStage == this)
        currentStage = nullptr;
}

Stage* Stage::current() {
    return currentStage;
}

void Stage::beforeNextFrame(const Owner* owner, std::function<void()> call) {
    mDeferred.emplace_back(tied(owner, std::move(call)));
}

void Stage::validate() {
    if (mFocus && !mFocus->isShowing())
        setFocus(nullptr);
    // The queue is swapped out first, so calls may safely append to it while they run. A call that
    // asks for itself again runs 16 times here, and its next run waits for the next validation.
    for (int round = 0; round < MAX_VALIDATION_ROUNDS && !mDeferred.empty(); ++round)
        for (const auto& call : std::exchange(mDeferred, {}))
            call();
}

void Stage::draw(DrawList& list) {
    validate();
    list.reset(mColor);
    render(list, {.clip = area()});
}

Rect Stage::area() const {
    return {0, 0, static_cast<double>(mWidth), static_cast<double>(mHeight)};
}

DisplayObject& Stage::objectAt(Point point) {
    validate();
    // The stage's own touchable flag is checked here, since hitTest() looks at the flags of
    // children.
    DisplayObject* hit = area().contains(point) && touchable() ? hitTest(point) : nullptr;
    return hit ? *hit : *this;
}

void Stage::inputTouch(const Touch& touch) {
    switch (touch.phase) {
    case TouchPhase::Hover:
    case TouchPhase::Began:
        placeTouch(touch);
        break;
    case TouchPhase::Moved:
    case TouchPhase::Ended:
        continueTouch(touch);
        break;
    case TouchPhase::Cancelled:
        cancelTouch(touch.id);
        break;
    }
}

void Stage::placeTouch(const Touch& touch) {
    const bool isDown = touch.phase == TouchPhase::Began;
    // Done before the target is chosen, because listeners to the loss of focus may rearrange the
    // tree.
    if (isDown && mFocus && !isWithin(objectAt(touch.position), *mFocus.get()))
        setFocus(nullptr);

    // A copy, as cancelTouch() takes the entry out of the map. For a new id this makes an entry
    // without a target, whose cancelling sends nothing.
    const Pointer before = mPointers[touch.id];
    // Hovering on over the same object, or pressing it after a hover, goes on without Cancelled.
    // Hovering on to another object cancels the old target, and so does a second Began without an
    // Ended.
    if (before.isDown || before.target.get() != &objectAt(touch.position))
        cancelTouch(touch.id);

    // Looked for again: the listeners above may have changed what lies there.
    DisplayObject& target = objectAt(touch.position);
    // Stored before sending, so that a listener to Began can already call captureTouch().
    mPointers[touch.id] = {&target, touch.position, isDown};
    send(target, touch);
}

void Stage::continueTouch(const Touch& touch) {
    const auto found = mPointers.find(touch.id);
    if (found == mPointers.end() || !found->second.isDown)
        return;
    found->second.position = touch.position;

    // A touch whose target was hidden or locked while it was held is cancelled, so that such a button never fires.
    DisplayObject* target = found->second.target.get();
    if (!target || !takesTouches(*target)) {
        cancelTouch(touch.id);
        return;
    }
    // The entry stays with its target, so a hover over the same object after the release is not a
    // change of target. Sending comes last, because listeners may remove the entry and leave the
    // iterator invalid.
    if (touch.phase == TouchPhase::Ended)
        found->second.isDown = false;
    send(*target, touch);
}

void Stage::cancelTouch(int id) {
    // Taken out before sending: a listener that cancels the same id again finds nothing, and the
    // target hears of it once.
    const auto pointer = mPointers.extract(id);
    if (pointer && pointer.mapped().target)
        send(*pointer.mapped().target.get(), {id, TouchPhase::Cancelled, pointer.mapped().position});
}

void Stage::captureTouch(int id, DisplayObject& captor) {
    const auto found = mPointers.find(id);
    if (found == mPointers.end() || !found->second.isDown)
        return;
    // The captor takes over before the loser is told, so the loser's listeners already see the new
    // state. A loser that has been destroyed gets no event.
    DisplayObject* loser = std::exchange(found->second.target, &captor).get();
    if (!loser || loser == &captor)
        return;
    TouchEvent event({id, TouchPhase::Cancelled, found->second.position});
    loser->dispatchEvent(event, &captor);
}

void Stage::inputWheel(Point position, Point notches) {
    WheelEvent event(notches);
    objectAt(position).dispatchEvent(event);
}

void Stage::inputKey(Key key) {
    KeyEvent event(key);
    keyboardTarget().dispatchEvent(event);
}

void Stage::inputText(std::string text) {
    TextEvent event(std::move(text));
    keyboardTarget().dispatchEvent(event);
}

DisplayObject& Stage::keyboardTarget() {
    validate();
    return mFocus ? *mFocus.get() : *this;
}

void Stage::setFocus(DisplayObject* object) {
    if (object == mFocus.get())
        return;
    // Weak, because a FOCUS_OUT listener may destroy the gainer or move the focus elsewhere.
    // FOCUS_IN is sent only if the gainer still has the focus afterwards.
    const Weak<DisplayObject> gainer = object;
    if (DisplayObject* loser = std::exchange(mFocus, gainer).get())
        loser->dispatchEventWith(Event::FOCUS_OUT);
    if (gainer && gainer.get() == mFocus.get())
        gainer->dispatchEventWith(Event::FOCUS_IN);
}

void Stage::setWindowScale(double scale) {
    if (scale > 0 && std::exchange(mWindowScale, scale) != scale)
        dispatchEventWith(Event::RESIZE);
}

void Stage::setActive(bool active) {
    if (std::exchange(mActive, active) == active)
        return;
    // Starts from the first entry each time, as listeners may change the map. Hovering pointers
    // are cancelled too, all before DEACTIVATE goes out.
    while (!active && !mPointers.empty())
        cancelTouch(mPointers.begin()->first);
    dispatchEventWith(active ? Event::ACTIVATE : Event::DEACTIVATE);
}

} // namespace rt
