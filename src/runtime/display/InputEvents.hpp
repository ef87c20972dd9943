// What the player does, as the stage tells it to display objects. All of these bubble.
#pragma once

#include "runtime/core/Event.hpp"
#include "runtime/core/Geometry.hpp"

#include <string>

namespace rt {

class DisplayObject;

enum class TouchPhase {
    Hover, ///< the mouse moves with no button down
    Began,
    Moved,
    Ended,
    /// The object has lost the pointer: a hovering mouse left it, a scroller took the drag over, or the game was
    /// deactivated. Never a tap.
    Cancelled
};

struct Touch {
    int id = 0; ///< 0 is the mouse; fingers count from 1
    TouchPhase phase = TouchPhase::Hover;
    Point position; ///< on the stage
};

/// Goes to the object under the pointer. From Began on, the same object gets the rest of that touch, wherever it goes.
class TouchEvent : public Event {
public:
    static constexpr EventType<TouchEvent> TOUCH{"touch"};

    explicit TouchEvent(const Touch& touch) : Event(TOUCH.name, true), mTouch(touch) {}

    [[nodiscard]] const Touch& touch() const { return mTouch; }
    [[nodiscard]] TouchPhase phase() const { return mTouch.phase; }
    /// Where the pointer is, in that object's coordinates.
    [[nodiscard]] Point location(const DisplayObject& space) const;

private:
    Touch mTouch;
};

/// Goes to the object under the mouse.
class WheelEvent : public Event {
public:
    static constexpr EventType<WheelEvent> WHEEL{"wheel"};

    explicit WheelEvent(Point turned) : Event(WHEEL.name, true), notches(turned) {}

    Point notches; ///< positive towards the right and the bottom of the content
};

enum class Key { Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Escape, Tab };

/// Goes to the object with the focus, or to the stage.
class KeyEvent : public Event {
public:
    static constexpr EventType<KeyEvent> KEY_DOWN{"keyDown"};

    explicit KeyEvent(Key pressed) : Event(KEY_DOWN.name, true), key(pressed) {}

    Key key;
};

/// Typed or pasted UTF-8, for the object with the focus. Pasted text may hold line breaks and control characters.
class TextEvent : public Event {
public:
    static constexpr EventType<TextEvent> TEXT_INPUT{"textInput"};

    explicit TextEvent(std::string typed) : Event(TEXT_INPUT.name, true), text(std::move(typed)) {}

    std::string text;
};

} // namespace rt
