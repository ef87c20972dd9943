// One command as it came in, and the rules that its keys are checked against before anything
// reads them.
#pragma once

#include "runtime/core/Json.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// How many calls a request can be ahead of the login that it overtook.
inline constexpr std::int64_t OVERTAKING_CALLS = 16;

/// Decoded keys and values of a URL's query.
using Query = std::map<std::string, std::string, std::less<>>;

/// Why something is refused; empty when nothing is wrong.
using Complaint = std::optional<std::string>;

struct KeyRule {
    enum class Kind {
        Text,    ///< UTF-8 without control characters; the bounds count characters
        Integer, ///< decimal, within the bounds
        Boolean, ///< "true" or "false"
        Object,  ///< JSON text; a command has at most one such key
    };

    std::string_view key;
    Kind kind = Kind::Text;
    std::int64_t min = 0;
    std::int64_t max = 0;
};

class Request {
public:
    explicit Request(const Query& query) : mQuery(query) {}

    [[nodiscard]] Complaint check(const KeyRule& rule);

    // For keys that have been checked; any other reads as empty or 0.
    [[nodiscard]] const std::string& text(std::string_view key) const;
    [[nodiscard]] std::int64_t integer(std::string_view key) const;
    [[nodiscard]] bool boolean(std::string_view key) const { return text(key) == "true"; }
    /// The value of the command's JSON key.
    [[nodiscard]] const rt::Json& object() const { return mObject; }

    /// Tells this request from another with the same call id. The same in every run.
    [[nodiscard]] std::int64_t digest() const;

private:
    const Query& mQuery;
    rt::Json mObject;
    mutable std::optional<std::int64_t> mDigest;
};

/// A JSON number or decimal text that is a whole number within the bounds.
[[nodiscard]] std::optional<int> wholeNumber(const rt::Json& value, int min, int max);

/// The first `count` characters of valid UTF-8.
[[nodiscard]] std::string_view firstCharacters(std::string_view text, std::int64_t count);

} // namespace server
