/*
 * Checks a request's values against rules and reads them. check() returns a complaint or nothing,
 * and for an object also keeps the parsed result in mObject. text() and integer() never complain,
 * so a caller that must tell a bad value from a default has to check() first.
 */
#include "server/Request.hpp"

#include "runtime/core/Text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace server {

namespace {

// The whole text has to be the number: "12a", "+5", an empty text and a value too large for 64
// bits all fail, while "-5" passes.
std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

// In UTF-8 every byte of a character after its first has the form 10xxxxxx, so "é", the bytes C3
// A9, counts once.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

bool isControl(char byte) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and accented
    // letters would count as control characters.
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

Complaint checkText(const KeyRule& rule, const std::string& value) {
    if (!rt::isValidUtf8(value))
        return fmt::format("{} is not valid UTF-8", rule.key);
    if (std::any_of(value.begin(), value.end(), isControl))
        return fmt::format("{} holds a control character", rule.key);
    const auto length = std::count_if(value.begin(), value.end(), startsCharacter);
    if (length < rule.min)
        return fmt::format("{} is empty", rule.key);
    if (length > rule.max)
        return fmt::format("{} is longer than {} characters", rule.key, rule.max);
    return std::nullopt;
}

} // namespace

Complaint Request::check(const KeyRule& rule) {
    const auto found = mQuery.find(rule.key);
    if (found == mQuery.end())
        return fmt::format("{} is missing", rule.key);
    const std::string& value = found->second;
    // min and max count characters for Text but bound the value itself for Integer.
    switch (rule.kind) {
    case KeyRule::Kind::Text:
        return checkText(rule, value);
    case KeyRule::Kind::Integer:
        if (const auto number = parseInteger(value); !number || *number < rule.min || *number > rule.max)
            return fmt::format("{} must be a whole number from {} to {}", rule.key, rule.min, rule.max);
        break;
    case KeyRule::Kind::Boolean:
        if (value != "true" && value != "false")
            return fmt::format("{} must be true or false", rule.key);
        break;
    case KeyRule::Kind::Object:
        mObject = rt::json::parse(value);
        if (!mObject.is_object())
            return fmt::format("{} is not a JSON object, or is nested too deeply", rule.key);
        break;
    }
    return std::nullopt;
}

const std::string& Request::text(std::string_view key) const {
    // Static, so that the reference returned for an absent key stays valid.
    static const std::string missing;
    const auto found = mQuery.find(key);
    return found == mQuery.end() ? missing : found->second;
}

std::int64_t Request::integer(std::string_view key) const {
    return parseInteger(text(key)).value_or(0);
}

std::int64_t Request::digest() const {
    if (!mDigest) {
        // FNV-1a. It only has to tell apart two requests of one user with one call id.
        std::uint64_t hash = 0xCBF29CE484222325;
        for (const auto& [key, value] : mQuery) {
            // The extra byte is each string's closing zero. It separates the parts, or "ab" with
            // "c" would hash like "a" with "bc".
            for (const std::string* part : {&key, &value})
                for (const char byte : std::string_view(part->c_str(), part->size() + 1))
                    hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
        }
        mDigest = static_cast<std::int64_t>(hash);
    }
    return *mDigest;
}

std::optional<int> wholeNumber(const rt::Json& value, int min, int max) {
    // NaN fails every comparison below, so whatever is not a number ends as nullopt. 3.0 and "3"
    // give 3; 2.5 and "3.0" give nothing. The range is tested before the cast, which is undefined
    // for a double that no int can hold.
    double number = NAN;
    if (value.is_number()) {
        number = value.get<double>();
    } else if (value.is_string()) {
        if (const auto parsed = parseInteger(value.get_ref<const std::string&>()))
            number = static_cast<double>(*parsed);
    }
    if (number >= min && number <= max && number == std::trunc(number))
        return static_cast<int>(number);
    return std::nullopt;
}

// Cuts only where a character starts. For "héllo" and 2, the first l takes count below zero at
// byte 3, which leaves "hé".
std::string_view firstCharacters(std::string_view text, std::int64_t count) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (startsCharacter(text[i]) && --count < 0)
            return text.substr(0, i);
    return text;
}

} // namespace server
