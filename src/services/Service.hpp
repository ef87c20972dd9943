// What the device's services have in common: a call returns at once, and its outcome arrives later as an event.
#pragma once

#include "runtime/core/EventDispatcher.hpp"

#include <utility>

namespace services {

/// An event that carries one value.
template <class Value>
class Notice : public rt::Event {
public:
    Notice(rt::EventType<Notice> type, Value carried) : Event(type.name, false), value(std::move(carried)) {}

    const Value value;
};

template <class Value>
using NoticeType = rt::EventType<Notice<Value>>;
using SignalType = rt::EventType<rt::Event>;

class Service : public rt::EventDispatcher {
public:
    /// Calls a method of the owner with the value of each such notice.
    template <class Value, class T, class Method>
    void observe(NoticeType<Value> type, T* owner, Method method) {
        addEventListener(type, owner, [=](Notice<Value>& notice) { std::invoke(method, owner, notice.value); });
    }

    template <class Value>
    void announce(NoticeType<Value> type, std::type_identity_t<Value> value) {
        Notice<Value> notice(type, std::move(value));
        dispatchEvent(notice);
    }
    void announce(SignalType type) { dispatchEventWith(type); }
};

} // namespace services
