/*
 * Converts numbers to display text and takes apart hexadecimal numbers, paths, phone numbers and
 * percent-encoded strings. The functions share no state, only hexDigit and percentCode. Input that
 * does not fit raises no error: the reader stops, skips it, copies it as it is or gives an empty
 * or zero result.
 */
#include "engine/Utils.hpp"
#include "runtime/core/Text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double SECONDS_PER_MINUTE = 60;
constexpr double SECONDS_PER_HOUR = 3600;
constexpr double SECONDS_PER_DAY = 86400;

/// Windows-1252 from 0x7F to 0x9F, where it differs from Unicode. What it leaves undefined is a blank.
constexpr std::u32string_view WINDOWS_1252_FROM_7F = U" € ‚ƒ„…†‡ˆ‰Š‹Œ Ž  ‘’“”•–—˜™š›œ žŸ";
// The table is indexed by code - 0x7F, so it needs exactly 33 entries; a lost blank would shift
// all that follow it.
static_assert(WINDOWS_1252_FROM_7F.size() == 0xA0 - 0x7F);

/// The value of an upper-case hexadecimal digit; -1 for anything else.
int hexDigit(char c) {
    const std::size_t value = std::string_view("0123456789ABCDEF").find(c);
    return value != std::string_view::npos ? static_cast<int>(value) : -1;
}

/// The character for the "%XX" that the text starts with. Control codes, digits and letters are not decoded.
std::optional<char32_t> percentCode(std::string_view text) {
    if (text.size() < 3 || text[0] != '%' || hexDigit(text[1]) < 0 || hexDigit(text[2]) < 0)
        return {};
    const int code = hexDigit(text[1]) * 16 + hexDigit(text[2]);
    // "%41" would be "A" and so stays as three characters, while "%2F" becomes "/" and "%80"
    // becomes the euro sign from the table.
    if (code < ' ' || (code < 0x80 && std::isalnum(code)))
        return {};
    return code >= 0x7F && code < 0xA0 ? WINDOWS_1252_FROM_7F[code - 0x7F] : static_cast<char32_t>(code);
}

} // namespace

std::int32_t Utils::stringHexToInt(std::string_view str) {
    // The first two characters are dropped unread, so callers must pass a prefix: "0xFF" leaves
    // "ff", which gives 15 * 16 + 15 = 255. The minimum keeps substr from throwing on a shorter
    // string.
    const std::string lower = rt::toLower(str.substr(std::min<std::size_t>(2, str.size())));
    std::string_view rest = rt::trim(lower);
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+'))
        rest.remove_prefix(1);
    if (rest.starts_with("0x"))
        rest.remove_prefix(2);

    // Unsigned, so that large values wrap instead of overflowing: "0xFFFFFFFF" comes out as -1.
    // Reading ends at the first character that is no digit, and no digits at all give 0.
    std::uint32_t value = 0;
    for (const char c : rest) {
        const int digit = hexDigit(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::string Utils::convertThousands(double n) {
    // Rounds down, also below zero: -1234.5 becomes -1235 and then "-1,235". Infinity and NaN
    // count as 0.
    const double whole = std::isfinite(n) ? std::floor(n) : 0;
    const std::string digits = fmt::format("{:.0f}", std::abs(whole));
    std::string grouped = whole < 0 ? "-" : "";
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // A comma goes in wherever the digits still to come are a multiple of three; the test on
        // the position keeps one from leading, as in "123".
        if (at > 0 && (digits.size() - at) % 3 == 0)
            grouped += ',';
        grouped += digits[at];
    }
    return grouped;
}

std::string Utils::convertToDDHHMMSS(double totalSeconds, bool hours, bool mins, bool seconds) {
    // Negative times and NaN both fail the comparison and count as 0.
    const double time = totalSeconds > 0 ? totalSeconds : 0;
    // From one day on, only whole days are shown and the three flags have no effect: 90000 seconds
    // give "1 day".
    if (const double days = std::floor(time / SECONDS_PER_DAY); days >= 1)
        return days == 1 ? "1 day" : fmt::format("{} days", days);

    // A part that is zero or not wanted vanishes, so a time of 0 gives an empty string. Each part
    // that is shown brings its own trailing space, the last one too. 3725 seconds split into 1 h,
    // 2 m and 5 s.
    const auto part = [](bool wanted, double count, char unit) {
        return wanted && count != 0 ? fmt::format("{}{} ", count, unit) : std::string();
    };
    return part(hours, std::floor(time / SECONDS_PER_HOUR), 'h') +
           part(mins, std::floor(std::fmod(time, SECONDS_PER_HOUR) / SECONDS_PER_MINUTE), 'm') +
           part(seconds, std::fmod(time, SECONDS_PER_MINUTE), 's');
}

std::string Utils::getBaseName(std::string_view name) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so nothing is removed. The
    // name then ends at its first dot: "img/ship.big.png" gives "ship".
    name.remove_prefix(name.rfind('/') + 1);
    return std::string(name.substr(0, name.find('.')));
}

std::string Utils::formatPhone(std::string_view number) {
    constexpr std::size_t MOST_DIGITS = 10;
    std::string formatted;
    std::size_t digits = 0;
    for (const char c : number) {
        // Anything but a digit is skipped, and so are digits after the tenth: "12345678901" gives
        // "123 456 7890". Three digits or fewer give an empty string.
        if (c < '0' || c > '9' || digits == MOST_DIGITS)
            continue;
        if (digits == 3 || digits == 6)
            formatted += ' ';
        formatted += c;
        ++digits;
    }
    return digits > 3 ? formatted : std::string();
}

std::string Utils::urldecode(std::string_view str) {
    std::string decoded;
    while (!str.empty()) {
        // A decoded escape uses up three characters and anything else one, so the text shrinks on
        // every turn. A bare "+" means a space; a real plus arrives as "%2B".
        const auto code = percentCode(str);
        if (code)
            decoded += rt::encodeUtf8({&*code, 1});
        else
            decoded += str.front() == '+' ? ' ' : str.front();
        str.remove_prefix(code ? 3 : 1);
    }
    return decoded;
}

} // namespace engine
