// Sends events to weak listeners. An owner has at most one listener for each type on each dispatcher, so adding
// twice and removing twice are harmless, and a listener goes when its owner does.
#pragma once

#include "runtime/core/Event.hpp"
#include "runtime/core/Owner.hpp"

#include <functional>
#include <type_traits>
#include <vector>

namespace rt {

class EventDispatcher : public Owner {
public:
    /// The listener is a function, or a method of the owner; it takes the event or nothing.
    template <class Carrier, class T, class Call>
    void addEventListener(EventType<Carrier> type, T* owner, Call call) {
        listen(type.name, owner, [=]([[maybe_unused]] Event& event) mutable {
            if constexpr (!std::is_member_function_pointer_v<Call>) {
                if constexpr (std::is_invocable_v<Call, Carrier&>)
                    call(static_cast<Carrier&>(event));
                else
                    call();
            } else if constexpr (std::is_invocable_v<Call, T*, Carrier&>) {
                (owner->*call)(static_cast<Carrier&>(event));
            } else {
                (owner->*call)();
            }
        });
    }

    template <class Carrier>
    void removeEventListener(EventType<Carrier> type, const Owner* owner) {
        forget(type.name, owner);
    }

    /// Removes every listener of that owner.
    void removeEventListeners(const Owner* owner);

    template <class Carrier>
    [[nodiscard]] bool hasEventListener(EventType<Carrier> type) const {
        return isListenedTo(type.name);
    }

    /// Listeners added during the dispatch wait for the next; listeners removed during it are not called.
    /// A bubbling event stops short of the ceiling.
    void dispatchEvent(Event& event, const EventDispatcher* ceiling = nullptr);
    void dispatchEventWith(EventType<Event> type, bool bubbles = false);

protected:
    /// The next object that a bubbling event visits.
    [[nodiscard]] virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Listener {
        std::string_view type;
        Tie owner;
        std::function<void(Event&)> call;
    };

    void listen(std::string_view type, const Owner* owner, std::function<void(Event&)> call);
    void forget(std::string_view type, const Owner* owner);
    [[nodiscard]] bool isListenedTo(std::string_view type) const;
    void notify(Event& event);

    std::vector<std::shared_ptr<Listener>> mListeners;
};

} // namespace rt
