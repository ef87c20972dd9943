/*
 * Carries a look to and from JSON under the same five keys, so fromJson reads back what toJson
 * writes; MatchState builds a new player's record on top of toJson's object.
 */
#include "shootout/Look.hpp"

#include <nlohmann/json.hpp>

namespace shootout {

Look Look::fromJson(const rt::Json& record) {
    const auto index = [&record](const char* name) { return rt::json::toInt(rt::json::member(record, name)); };
    return {.skin = index("skin"),
            .hair = index("hair"),
            .eyes = index("eyes"),
            .mouth = index("mouth"),
            .country = index("country")};
}

rt::Json Look::toJson() const {
    return {{"country", country}, {"hair", hair}, {"eyes", eyes}, {"skin", skin}, {"mouth", mouth}};
}

} // namespace shootout
