// Storage for a singleton that is never destroyed, so that nothing depends on the order in which statics die:
//     static rt::Immortal<Friends> instance;
//     return *instance;
// A class with a private constructor befriends its Immortal.
#pragma once

#include <utility>

namespace rt {

template <class T>
class Immortal {
public:
    template <class... Arguments>
    explicit Immortal(Arguments&&... arguments) : mValue(std::forward<Arguments>(arguments)...) {}
    Immortal(const Immortal&) = delete;
    Immortal& operator=(const Immortal&) = delete;
    ~Immortal() {} // a union's member is not destroyed

    T& operator*() { return mValue; }
    T* operator->() { return &mValue; }

private:
    union {
        T mValue;
    };
};

} // namespace rt
