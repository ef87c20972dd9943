/*
 * Reads three members of a JSON value, each through toText, into one PlayerRef.
 */
#include "zarnchallenge/Data/PlayerRef.hpp"

namespace zarn {

PlayerRef PlayerRef::read(const rt::Json& value) {
    const auto text = [&](std::string_view name) { return rt::json::toText(rt::json::member(value, name)); };
    return {.id = text("id"), .deviceid = text("deviceid"), .name = text("name")};
}

} // namespace zarn
