// The base of the typed views over the game server's JSON records.
//
// A record is a handle: its copies share one JSON value, so a change made through one shows in all, and members that
// no view knows survive when the value is sent back. A record may be empty; it then tests false and reads as zeros.
#pragma once

#include "runtime/core/Json.hpp"

#include <memory>

namespace zarn {

class Record {
public:
    Record() = default;
    /// Takes a copy of an object. Any other value gives an empty record.
    explicit Record(const rt::Json& value);

    explicit operator bool() const { return mValue != nullptr; }
    /// Null for an empty record.
    [[nodiscard]] const rt::Json& json() const;

protected:
    [[nodiscard]] const rt::Json& member(std::string_view name) const { return rt::json::member(json(), name); }
    [[nodiscard]] int integer(std::string_view name) const { return rt::json::toInt(member(name)); }
    [[nodiscard]] std::string text(std::string_view name) const { return rt::json::toText(member(name)); }

    /// The member, to be changed; an empty record becomes an object of its own first.
    [[nodiscard]] rt::Json& edit(const std::string& name);

private:
    std::shared_ptr<rt::Json> mValue;
};

} // namespace zarn
