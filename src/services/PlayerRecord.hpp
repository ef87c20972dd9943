// The record that the player-account service keeps for the local player. A game derives its own from this, and
// names the fields to be stored in its constructor:
//     keep("name", mName);
#pragma once

#include "runtime/core/Json.hpp"
#include "runtime/core/Owner.hpp"

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace services {

class PlayerAccount;

class PlayerRecord : public rt::Owner {
public:
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
    using Completed = std::function<void()>;
    using Failed = std::function<void(const std::string& message)>;

    static constexpr const char* AUTH_GUEST = "guest";
    static constexpr const char* AUTH_KEY = "key";
    static constexpr const char* AUTH_EMAIL = "email";

    /// How the account was logged in: one of the three above.
    [[nodiscard]] const std::string& authType() const { return mAuthType; }
    /// The key or the e-mail address; empty for a guest.
    [[nodiscard]] const std::string& authId() const { return mAuthId; }

    /// These answer on a later frame. A refresh takes up what another run of the same profile has saved meanwhile,
    /// unless this record has unsaved changes.
    void refresh(Completed onComplete = {}, Failed onError = {});
    void save(Completed onComplete = {}, Failed onError = {});
    /// Saves by the next frame, and keeps trying if that fails.
    void saveQueued();

protected:
    using Field = std::variant<std::string*, bool*, int*, double*, DateTime*>;

    PlayerRecord();

    template <class T>
    void keep(const std::string& name, T& field) {
        mFields[name] = &field;
    }

    /// A stored text that is meant for someone who takes only valid UTF-8 of at most `maxCharacters` characters
    /// without control characters. A stored record whose text breaks that is unreadable, as one of the wrong kind is.
    /// The name is one that was kept, or "authId".
    void limit(const std::string& name, std::size_t maxCharacters) { mLimits[name] = maxCharacters; }

    /// What is saved so far stays as it is: later changes last for this run only.
    void stopSaving();

private:
    friend class PlayerAccount;

    /// Every member that names a field holds that field's kind of value.
    [[nodiscard]] bool fits(const rt::Json& stored) const;
    void read(const rt::Json& stored);
    void writeInto(rt::Json& stored) const;

    PlayerAccount* mAccount = nullptr;
    std::map<std::string, Field> mFields;
    std::map<std::string, std::size_t> mLimits;
    std::string mAuthType = AUTH_GUEST;
    std::string mAuthId;
};

} // namespace services
