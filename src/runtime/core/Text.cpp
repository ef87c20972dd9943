/*
 * Converts between UTF-8 and whole characters, and does small byte-wise jobs on text and numbers.
 * Decoding and validation both rest on takeCharacter, which consumes at least one byte per call,
 * so their loops end on any input. The other functions keep no state, except for one locale that
 * is made once.
 */
#include "runtime/core/Text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>
#include <limits>

namespace rt {
namespace {

/// The smallest character that needs a sequence of each length.
constexpr char32_t FIRST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};

/// Takes one character off the front of the text; nothing, and one byte, when the sequence is invalid.
std::optional<char32_t> takeCharacter(std::string_view& text) {
    // The caller makes sure that the text is not empty.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0xC3 has two, so one more byte follows;
    // ASCII has none.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return lead;
    // A single leading one marks a continuation byte, which cannot start a character.
    if (length == 1 || length > 4 || text.size() < length - 1)
        return {};

    // Keeps the lead's payload bits, to which each further byte adds six: 0xC3 0xA9 gives 3, then
    // 3 << 6 | 0x29 = 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return {};
        character = character << 6 | (byte & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses overlong forms: 0xC0 0x80 decodes to 0, which is below the 0x80 that two bytes
    // require.
    if (character < FIRST_OF_LENGTH[length] || character > 0x10FFFF || surrogate)
        return {};
    // The continuation bytes are dropped only on success. After a failure the next call starts
    // right behind the lead, so a valid character there is not lost.
    text.remove_prefix(length - 1);
    return character;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text).value_or(REPLACEMENT_CHARACTER);
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        int length = 4;
        // Stops at 1 at the latest, because the entry for that length is 0.
        while (character < FIRST_OF_LENGTH[length])
            --length;
        // The low byte holds the lead's marker: 0xFF00 >> 2 is 0x3FC0, and the cast to char leaves
        // 0xC0.
        const int marker = length == 1 ? 0 : 0xFF00 >> length;
        bytes += static_cast<char>(marker | character >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest)
            bytes += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
    }
    return bytes;
}

bool isValidUtf8(std::string_view text) {
    while (!text.empty())
        if (!takeCharacter(text))
            return false;
    return true;
}

std::string toLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return lower;
}

std::string toLowerUnicode(std::string_view text) {
    // Made on the first call and kept. Where the system lacks this locale, only ASCII letters are
    // lowered.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (!unicode)
        return toLower(text);
    std::u32string letters = decodeUtf8(text);
    for (char32_t& letter : letters)
        letter = towlower_l(letter, unicode);
    return encodeUtf8(letters);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    // Starts with one piece, so an empty text gives one empty piece and "a,,b" gives "a", "" and
    // "b".
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would be found at 0 forever, so it ends the loop at once. What has been
    // inserted is not searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The range check keeps a locale from counting bytes beyond ASCII as letters.
        if ((byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::optional<double> parseNumber(std::string_view text) {
    text = trim(text);
    // from_chars does not accept a leading plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must reach the end of the text, which refuses "12px". from_chars also reads "inf"
    // and "nan", hence the last test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return {};
    return value;
}

int truncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, since converting a double outside int's range is undefined: 3e9
    // gives 2147483647, and -2.7 gives -2.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace rt
