/*
 * Follows one touch at a time, held in mGrip, and turns its x position into a ratio. onTouch()
 * passes that to dragTo(); loosen() ends the grip and calls letGo(), also when the control leaves
 * the stage. The subclass keeps the ratio, and draw() reads it back to place the thumb.
 */
#include "runtime/ui/TrackControl.hpp"

#include <algorithm>
#include <cmath>

namespace rt::ui {

namespace {
constexpr double TAP_TOLERANCE = 8;
}

TrackControl::TrackControl(Skin track, Skin thumb) : mThumb(makeChild<Button>()) {
    setTrackSkin(std::move(track));
    mThumb->setDefaultSkin(std::move(thumb));
    addEventListener(TouchEvent::TOUCH, this, &TrackControl::onTouch);
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { loosen(false); });
}

void TrackControl::setTrackSkin(Skin skin) {
    mTrackSize = sizeOf(skin);
    replaceBackmost(mTrack, std::move(skin));
}

DisplayObject* TrackControl::hitTest(Point point) {
    return box().united(mThumb->bounds()).contains(point) ? this : nullptr;
}

void TrackControl::draw() {
    setSizeInternal(mTrackSize);
    if (mTrack)
        mTrack->resize(size().x, size().y);
    mThumb->validate();
    mThumb->setPosition(padding().left + travel() * ratio(), (size().y - mThumb->size().y) / 2);
}

void TrackControl::onTouch(TouchEvent& event) {
    const double x = event.location(*this).x;
    if (event.phase() == TouchPhase::Began && isEnabled() && !mGrip) {
        const double onThumb = x - mThumb->x();
        const bool isOnThumb = onThumb >= 0 && onThumb <= mThumb->size().x;
        // A finger on the thumb keeps its distance from the thumb's edge, so the thumb does not
        // jump. On the bare track the thumb's middle goes under the finger.
        mGrip = Grip{event.touch().id, x, isOnThumb ? onThumb : mThumb->size().x / 2};
        mThumb->showPressed(true);
    }
    if (!mGrip || mGrip->touchId != event.touch().id)
        return;
    if (event.phase() != TouchPhase::Began && event.phase() != TouchPhase::Moved) {
        loosen(mGrip->isTap && event.phase() == TouchPhase::Ended);
        return;
    }
    event.stopPropagation(); // or a scroller around the control would take the drag over
    // Once the finger has strayed too far, coming back does not make it a tap again.
    mGrip->isTap &= std::abs(x - mGrip->startX) <= TAP_TOLERANCE;
    // With a track of 128, a thumb of 56 and no padding, the travel is 72; a finger at 64 that
    // holds the thumb at 28 gives 36 / 72 = 0.5. The lower bound of 1 avoids a division by zero
    // when the thumb fills the track.
    dragTo(std::clamp((x - mGrip->offset - padding().left) / std::max(1.0, travel()), 0.0, 1.0), mGrip->isTap);
}

void TrackControl::loosen(bool wasTap) {
    // The grip is emptied before letGo() runs, so a removal from the stage that it causes does not
    // end the same grip twice.
    if (!std::exchange(mGrip, std::nullopt))
        return;
    mThumb->showPressed(false);
    letGo(wasTap);
}

} // namespace rt::ui
