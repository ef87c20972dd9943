// The root of the display list, and the one door by which input enters the game: the window and the tests both
// call the operations below. Its size, in pixels, never changes: a window made larger or smaller shows it scaled,
// and the stage dispatches Event::RESIZE. It dispatches Event::ACTIVATE and DEACTIVATE.
#pragma once

#include "runtime/display/Bitmap.hpp"
#include "runtime/display/InputEvents.hpp"
#include "runtime/display/Sprite.hpp"

#include <functional>
#include <map>

namespace rt {

class Stage : public Sprite {
public:
    static constexpr int DEFAULT_FRAME_RATE = 60;

    Stage(int width, int height, std::string driverInfo = {});
    ~Stage() override;

    /// The stage made last; null when there is none.
    [[nodiscard]] static Stage* current();

    [[nodiscard]] int stageWidth() const { return mWidth; }
    [[nodiscard]] int stageHeight() const { return mHeight; }
    /// Describes the GPU driver; it holds the word "software" when there is no GPU.
    [[nodiscard]] const std::string& driverInfo() const { return mDriverInfo; }
    /// The window's pixels along each of the stage's: 1 until the window is resized.
    [[nodiscard]] double windowScale() const { return mWindowScale; }
    /// Dispatches Event::RESIZE when it changes.
    void setWindowScale(double scale);

    [[nodiscard]] Color color() const { return mColor; }
    void setColor(Color color) { mColor = color; }
    [[nodiscard]] int frameRate() const { return mFrameRate; }
    void setFrameRate(int framesPerSecond) { mFrameRate = framesPerSecond; }

    /// Runs the call once, just before the next frame is drawn or the next touch is placed: deferred layout.
    void beforeNextFrame(const Owner* owner, std::function<void()> call);
    /// Runs those calls now.
    void validate();
    /// Validates, then replaces the list's contents with the frame.
    void draw(DrawList& list);

    /// A Began outside the object with the focus takes the focus away first.
    void inputTouch(const Touch& touch);
    void inputWheel(Point position, Point notches);
    void inputKey(Key key);
    void inputText(std::string text);
    /// Losing activity cancels the touches under way.
    void setActive(bool active);

    /// The object that a touch at this point would go to; the stage itself when there is none.
    [[nodiscard]] DisplayObject& objectAt(Point point);
    /// Gives the rest of a touch to another object. The one that had it gets Cancelled, which bubbles no further
    /// than the objects below the new one.
    void captureTouch(int id, DisplayObject& captor);

    /// Keys and text go to this object. It gets Event::FOCUS_IN and FOCUS_OUT, and loses the focus when it is found
    /// to be no longer showing.
    [[nodiscard]] DisplayObject* focus() const { return mFocus.get(); }
    void setFocus(DisplayObject* object);

private:
    struct Pointer {
        Weak<DisplayObject> target;
        Point position;
        bool isDown = false;
    };

    [[nodiscard]] Rect area() const;
    [[nodiscard]] DisplayObject& keyboardTarget();
    void placeTouch(const Touch& touch);
    void continueTouch(const Touch& touch);
    void cancelTouch(int id);

    int mWidth;
    int mHeight;
    std::string mDriverInfo;
    double mWindowScale = 1;
    Color mColor = 0;
    int mFrameRate = DEFAULT_FRAME_RATE;
    bool mActive = true;
    std::vector<std::function<void()>> mDeferred;
    std::map<int, Pointer> mPointers;
    Weak<DisplayObject> mFocus;
};

} // namespace rt
