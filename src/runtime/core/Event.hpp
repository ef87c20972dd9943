// A notice from an EventDispatcher to its listeners.
#pragma once

#include <string_view>

namespace rt {

class EventDispatcher;

/// Names a kind of event and says which class carries it, so that listeners receive the right one.
template <class Carrier>
struct EventType {
    std::string_view name;
};

class Event {
public:
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};
    static constexpr EventType<Event> ACTIVATE{"activate"};
    static constexpr EventType<Event> DEACTIVATE{"deactivate"};
    static constexpr EventType<Event> TRIGGERED{"triggered"};
    static constexpr EventType<Event> CHANGE{"change"};
    static constexpr EventType<Event> RESIZE{"resize"};
    static constexpr EventType<Event> SCROLL{"scroll"};
    static constexpr EventType<Event> COMPLETE{"complete"};
    static constexpr EventType<Event> FOCUS_IN{"focusIn"};
    static constexpr EventType<Event> FOCUS_OUT{"focusOut"};

    explicit Event(EventType<Event> type, bool bubbles = false) : Event(type.name, bubbles) {}

    [[nodiscard]] std::string_view type() const { return mType; }
    [[nodiscard]] bool bubbles() const { return mBubbles; }
    /// The object that the event was dispatched on.
    [[nodiscard]] EventDispatcher* target() const { return mTarget; }
    /// The object whose listener is running.
    [[nodiscard]] EventDispatcher* currentTarget() const { return mCurrentTarget; }

    /// The other listeners of the current object still run; its ancestors' do not.
    void stopPropagation() { mStopped = true; }

protected:
    Event(std::string_view type, bool bubbles) : mType(type), mBubbles(bubbles) {}

private:
    friend class EventDispatcher;

    std::string_view mType;
    bool mBubbles;
    bool mStopped = false;
    EventDispatcher* mTarget = nullptr;
    EventDispatcher* mCurrentTarget = nullptr;
};

} // namespace rt
