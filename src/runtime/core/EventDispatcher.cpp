/*
 * Stores listeners in the order they were added and calls them for one object or along a chain of
 * parents. Each listener is shared between the stored list and the copy that a running dispatch
 * walks, so clearing its tie in one place silences it in both. That is how removal works in the
 * middle of a dispatch.
 */
#include "runtime/core/EventDispatcher.hpp"

#include <algorithm>

namespace rt {

// The type is kept as a view, so its characters must outlive the listener. Listening again
// replaces the old call and moves to the end of the order.
void EventDispatcher::listen(std::string_view type, const Owner* owner, std::function<void(Event&)> call) {
    forget(type, owner);
    mListeners.push_back(std::make_shared<Listener>(Listener{type, Tie(owner), std::move(call)}));
}

void EventDispatcher::forget(std::string_view type, const Owner* owner) {
    for (const auto& listener : mListeners)
        if (listener->type == type && listener->owner.holds(owner))
            listener->owner = {};
    // Also sweeps out listeners of other types whose owners have died.
    std::erase_if(mListeners, [](const auto& listener) { return !listener->owner.alive(); });
}

void EventDispatcher::removeEventListeners(const Owner* owner) {
    // Walks a copy, since forget erases from the list.
    for (const auto& listener : std::vector(mListeners))
        forget(listener->type, owner);
}

bool EventDispatcher::isListenedTo(std::string_view type) const {
    return std::ranges::any_of(mListeners,
                               [&](const auto& listener) { return listener->type == type && listener->owner.alive(); });
}

void EventDispatcher::dispatchEvent(Event& event, const EventDispatcher* ceiling) {
    event.mTarget = this;
    if (!event.bubbles()) {
        notify(event);
        return;
    }

    // The route is fixed first: a listener may take any part of it off the display list.
    std::vector<std::shared_ptr<EventDispatcher>> route;
    // Sharing each stop keeps it alive until the dispatch ends, even if a listener drops it.
    for (EventDispatcher* stop = this; stop && stop != ceiling; stop = stop->eventParent())
        route.push_back(share(stop));
    for (const auto& stop : route) {
        stop->notify(event);
        if (event.mStopped)
            break;
    }
}

void EventDispatcher::dispatchEventWith(EventType<Event> type, bool bubbles) {
    Event event(type, bubbles);
    dispatchEvent(event);
}

void EventDispatcher::notify(Event& event) {
    if (!isListenedTo(event.type()))
        return;
    // A listener may release the last other hold on this dispatcher while the loop still uses it.
    const auto kept = keepAlive();
    for (const auto& listener : std::vector(mListeners)) {
        // Set anew for each listener, as the previous one may have dispatched the same event
        // elsewhere.
        event.mCurrentTarget = this;
        if (listener->type == event.type())
            listener->owner.run([&] { listener->call(event); });
    }
}

} // namespace rt
