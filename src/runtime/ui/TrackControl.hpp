// What a slider and a switch have in common: a thumb that is dragged along a horizontal track. The control is as large
// as its track.
#pragma once

#include "runtime/ui/Button.hpp"

namespace rt::ui {

class TrackControl : public Control {
public:
    [[nodiscard]] const Skin& trackSkin() const { return mTrack; }
    void setTrackSkin(Skin skin);
    [[nodiscard]] Button& thumb() const { return *mThumb; }

    /// The track, and as far above and below it as the thumb reaches.
    [[nodiscard]] DisplayObject* hitTest(Point point) override;

protected:
    TrackControl(Skin track, Skin thumb);

    void draw() override;

    /// Where the thumb is, from 0 at the left to 1 at the right.
    [[nodiscard]] virtual double ratio() const = 0;
    /// The finger has put the thumb there. `isTap` while it has hardly moved.
    virtual void dragTo(double ratio, bool isTap) = 0;
    virtual void letGo(bool /*wasTap*/) {}

private:
    struct Grip {
        int touchId = 0;
        double startX = 0;
        double offset = 0; // from the thumb's left edge
        bool isTap = true;
    };

    void onTouch(TouchEvent& event);
    void loosen(bool wasTap);
    [[nodiscard]] double travel() const { return size().x - padding().total().x - mThumb->size().x; }

    Skin mTrack;
    std::shared_ptr<Button> mThumb;
    Point mTrackSize;
    std::optional<Grip> mGrip;
};

} // namespace rt::ui
