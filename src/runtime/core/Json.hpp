// JSON from outside: a parser that cannot be made to overflow the stack, and readers that accept what peers really
// send (a number or a numeric text, a missing member) and never throw. Only a declaration of the value class is
// included here; include <nlohmann/json.hpp> where values are built or copied.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rt {

using Json = nlohmann::json;

namespace json {

constexpr int MAX_DEPTH = 64;

/// Null when the text is not JSON or is nested deeper than MAX_DEPTH.
[[nodiscard]] Json parse(std::string_view text);
/// Compact text. Invalid UTF-8 is replaced.
[[nodiscard]] std::string dump(const Json& value);

/// These give null, or no elements, for whatever is missing or of another kind, so that they can be chained.
[[nodiscard]] const Json& member(const Json& object, std::string_view name);
[[nodiscard]] const Json& element(const Json& array, std::size_t index);
[[nodiscard]] std::size_t size(const Json& array);
/// Iterating needs the full header.
[[nodiscard]] std::span<const Json> elements(const Json& array);

[[nodiscard]] bool isNull(const Json& value);
/// The member is there and is not null.
[[nodiscard]] bool has(const Json& object, std::string_view name);

/// A number, a text that is a number, or a boolean as 0 or 1. Always finite.
[[nodiscard]] double toNumber(const Json& value, double fallback = 0);
/// The same, truncated and clamped to the type's range.
[[nodiscard]] int toInt(const Json& value, int fallback = 0);
[[nodiscard]] std::int64_t toInt64(const Json& value, std::int64_t fallback = 0);
/// True, "true", or anything that reads as a number other than 0.
[[nodiscard]] bool toBool(const Json& value, bool fallback = false);
/// A text, or the written form of a number or a boolean.
[[nodiscard]] std::string toText(const Json& value, std::string_view fallback = {});

} // namespace json
} // namespace rt
