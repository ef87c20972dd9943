/*
 * Wraps nlohmann's parser and accessors so that bad text or an unexpected type leads to a null
 * value, an empty span or the caller's fallback instead of an exception. Lookups return
 * references, either into the value they were given or to one shared null, so they can be chained
 * without checks between the steps. The conversions to int, int64 and bool build on toNumber.
 */
#include "runtime/core/Json.hpp"

#include "runtime/core/Text.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace rt::json {
namespace {

const Json NONE;

// Bounds the nesting before the real parse. Brackets inside strings don't count, and the character
// after a backslash is skipped so that an escaped quote doesn't end the string. Unbalanced text is
// left for the parser to reject.
bool isTooDeep(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted && c == '\\')
            ++i;
        else if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == ']' || c == '}'))
            --depth;
        else if (!quoted && (c == '[' || c == '{') && ++depth > MAX_DEPTH)
            return true;
    }
    return false;
}

} // namespace

Json parse(std::string_view text) {
    if (isTooDeep(text))
        return {};
    // The last argument turns exceptions off; a failure comes back as a discarded value, which
    // becomes null below.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        return {};
    return value;
}

std::string dump(const Json& value) {
    // Writes a single line. Invalid UTF-8 gets replacement characters, where the default handler
    // would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, std::string_view name) {
    // On a value that isn't an object, find returns end, so the result is NONE.
    const auto found = object.find(name);
    return found != object.end() ? *found : NONE;
}

const Json& element(const Json& array, std::size_t index) {
    // The size of anything but an array is 0, so indexing never meets a wrong type.
    return index < size(array) ? array[index] : NONE;
}

std::size_t size(const Json& array) {
    return elements(array).size();
}

std::span<const Json> elements(const Json& array) {
    if (!array.is_array())
        return {};
    return array.get_ref<const Json::array_t&>();
}

bool isNull(const Json& value) {
    return value.is_null();
}

bool has(const Json& object, std::string_view name) {
    // A member that is present but null counts as missing.
    return !member(object, name).is_null();
}

double toNumber(const Json& value, double fallback) {
    if (value.is_number() && std::isfinite(value.get<double>()))
        return value.get<double>();
    if (value.is_string())
        return parseNumber(value.get_ref<const std::string&>()).value_or(fallback);
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    return fallback;
}

int toInt(const Json& value, int fallback) {
    return truncateToInt(toNumber(value, fallback));
}

std::int64_t toInt64(const Json& value, std::int64_t fallback) {
    // Just under the int64 limit of about 9.22e18, as casting a double beyond that limit is
    // undefined.
    constexpr double LIMIT = 9e18;
    return static_cast<std::int64_t>(std::clamp(toNumber(value, static_cast<double>(fallback)), -LIMIT, LIMIT));
}

bool toBool(const Json& value, bool fallback) {
    // Caught as words first, since toNumber treats strings as numerals.
    if (value == "true" || value == "false")
        return value == "true";
    return toNumber(value, fallback ? 1 : 0) != 0;
}

std::string toText(const Json& value, std::string_view fallback) {
    // Strings are returned bare; dump would put quotes around them. Null, arrays and objects give
    // the fallback.
    if (value.is_string())
        return value.get<std::string>();
    return value.is_number() || value.is_boolean() ? value.dump() : std::string(fallback);
}

} // namespace rt::json
