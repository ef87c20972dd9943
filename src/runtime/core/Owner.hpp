// Lifetimes. Things die in the middle of their own callbacks, so no callback holds a bare pointer: a listener,
// timer, tween or reply is tied to an Owner, is skipped once that owner is gone, and keeps it alive while it runs.
#pragma once

#include <memory>
#include <utility>

namespace rt {

class Owner;

/// A weak hold on an Owner. Unlike a weak_ptr it can be taken in a constructor, and from an object on the stack.
class Tie {
public:
    Tie() = default;
    explicit Tie(const Owner* owner);

    [[nodiscard]] bool alive() const { return !mToken.expired(); }
    [[nodiscard]] bool holds(const Owner* owner) const { return mOwner == owner && alive(); }

    /// Runs the call unless the owner is gone.
    template <class Call>
    void run(Call&& call) const {
        if (alive()) {
            const auto kept = keepAlive();
            std::forward<Call>(call)();
        }
    }

private:
    [[nodiscard]] std::shared_ptr<const Owner> keepAlive() const;

    const Owner* mOwner = nullptr;
    std::weak_ptr<const void> mToken;
};

class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    /// A share in this object for the length of a scope; empty when no shared_ptr owns it (yet).
    [[nodiscard]] std::shared_ptr<const Owner> keepAlive() const { return weak_from_this().lock(); }

private:
    friend class Tie;
    mutable std::shared_ptr<const void> mToken;
};

/// A shared_ptr to an object that one already owns. For one that none does (it is still being constructed, or is a
/// singleton) the pointer is valid but owns nothing.
template <class T>
[[nodiscard]] std::shared_ptr<T> share(T* object) {
    return std::shared_ptr<T>(object->keepAlive(), object);
}

/// Wraps a callback so that it does nothing once the owner is gone.
template <class Call>
[[nodiscard]] auto tied(const Owner* owner, Call call) {
    return [tie = Tie(owner), call = std::move(call)](auto&&... arguments) mutable {
        tie.run([&] { call(std::forward<decltype(arguments)>(arguments)...); });
    };
}

template <class T, class Base, class... Arguments>
[[nodiscard]] auto tied(T* owner, void (Base::*method)(Arguments...)) {
    return tied(owner,
                [owner, method](Arguments... arguments) { (owner->*method)(std::forward<Arguments>(arguments)...); });
}

/// A pointer that turns null when its target is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : mTie(target), mTarget(target) {}

    [[nodiscard]] T* get() const { return mTie.alive() ? mTarget : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Tie mTie;
    T* mTarget = nullptr;
};

} // namespace rt
