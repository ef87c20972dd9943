/*
 * Reads the HTML once from front to back. Reader takes a tag, an entity or a single byte at a
 * time; tags change the current style, and write() appends text to the last run or starts a new
 * one when the style differs. A sign that begins no tag or entity is kept as plain text, so no
 * input fails.
 */
#include "runtime/ui/Html.hpp"

#include "runtime/core/Text.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace rt::ui {

namespace {

constexpr std::string_view BLANKS = " \t\r\n";
// Counts the ampersand and the semicolon: "&#x10FFFF;" just fits.
constexpr std::size_t LONGEST_ENTITY = 10;

constexpr std::pair<std::string_view, char32_t> ENTITIES[] = {
    {"lt", U'<'},         {"gt", U'>'},         {"amp", U'&'},        {"quot", U'"'},        {"apos", U'\''},
    {"nbsp", U'\u00A0'},  {"copy", U'\u00A9'},  {"reg", U'\u00AE'},   {"trade", U'\u2122'},  {"euro", U'\u20AC'},
    {"pound", U'\u00A3'}, {"ndash", U'\u2013'}, {"mdash", U'\u2014'}, {"hellip", U'\u2026'},
};

/// The digits at the start of the text.
std::optional<std::uint32_t> leadingNumber(std::string_view text, int base) {
    std::uint32_t number = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), number, base);
    // What follows the digits is ignored. No digits at all, or a number too large for 32 bits,
    // gives nothing.
    return read.ec == std::errc() ? std::optional(number) : std::nullopt;
}

std::optional<char32_t> entityNamed(std::string_view name) {
    for (const auto& [known, character] : ENTITIES)
        if (name == known)
            return character;
    if (!name.starts_with('#'))
        return std::nullopt;
    const bool isHex = name.starts_with("#x") || name.starts_with("#X");
    const auto code = leadingNumber(name.substr(isHex ? 2 : 1), isHex ? 16 : 10);
    if (!code)
        return std::nullopt;
    // Zero, surrogates and anything beyond Unicode become the replacement character: "#xD800"
    // does, "#65" is A.
    const bool isCharacter = *code > 0 && *code <= 0x10FFFF && (*code < 0xD800 || *code > 0xDFFF);
    return isCharacter ? static_cast<char32_t>(*code) : REPLACEMENT_CHARACTER;
}

/// The value of color="#RRGGBB".
std::optional<Color> colorIn(std::string_view tag) {
    // Without the word "color" the search starts past the end and finds nothing. The 5 is the
    // length of that word.
    const std::size_t value = tag.find_first_not_of(" =\"'", std::min(tag.find("color"), tag.size()) + 5);
    if (value == tag.npos || tag[value] != '#')
        return std::nullopt;
    return leadingNumber(tag.substr(value + 1, 6), 16);
}

class Reader {
public:
    explicit Reader(Color color) : mColors{color} {}

    std::vector<TextRun> read(std::string_view html) {
        // Measured from the end, so it stays right while the front is cut off. A '<' with no '>'
        // after it is never passed to readTag(), which therefore can rely on a second character
        // and on finding the end. With no '>' at all, rfind() + 1 wraps to 0 and no tag is read.
        const std::size_t afterLastTag = html.size() - (html.rfind('>') + 1);
        while (!html.empty()) {
            std::size_t used = 0;
            if (html.front() == '<' && html.size() > afterLastTag)
                used = readTag(html);
            else if (html.front() == '&')
                used = readEntity(html);
            // Single bytes are enough: the parts of a UTF-8 character follow each other into the
            // same run.
            if (used == 0)
                write(html.substr(0, used = 1));
            html.remove_prefix(used);
        }
        return std::move(mRuns);
    }

private:
    /// These return the number of bytes read, which is 0 when the sign stands for itself.
    std::size_t readTag(std::string_view html) {
        if (html[1] != '/' && html[1] != '!' && !std::isalpha(static_cast<unsigned char>(html[1])))
            return 0;
        const std::size_t end = html.find('>');
        const bool closes = html[1] == '/';
        const std::string tag = toLower(html.substr(0, end).substr(closes ? 2 : 1));
        // Stops at a slash or blank, so "br/" and "br /" both give "br".
        const std::string name = tag.substr(0, std::min(tag.find('/'), tag.find_first_of(BLANKS)));

        if (name == "br")
            write("\n");
        else if (name == "p")
            mEndsParagraph = true;
        else if (name == "b" || name == "strong")
            mBold = std::max(0, mBold + (closes ? -1 : 1));
        else if (name == "i" || name == "em")
            mItalic = std::max(0, mItalic + (closes ? -1 : 1));
        else if (name == "font" && !closes)
            mColors.push_back(colorIn(tag).value_or(mColors.back()));
        else if (name == "font" && mColors.size() > 1)
            mColors.pop_back();
        return end + 1;
    }

    std::size_t readEntity(std::string_view html) {
        const std::size_t end = html.substr(0, LONGEST_ENTITY).find(';');
        const auto character = end != html.npos ? entityNamed(html.substr(1, end - 1)) : std::nullopt;
        if (!character)
            return 0;
        write(encodeUtf8({&*character, 1}));
        return end + 1;
    }

    void write(std::string_view text) {
        // A paragraph's break waits for the next text. "<p>a</p><p>b</p>" gives "a", a newline and
        // "b", with no break before the first or after the last.
        if (std::exchange(mEndsParagraph, false) && !mRuns.empty() && !mRuns.back().text.ends_with('\n'))
            mRuns.back().text += '\n';
        const TextRun style{{}, mColors.back(), mBold > 0, mItalic > 0};
        if (mRuns.empty() || TextRun{{}, mRuns.back().color, mRuns.back().bold, mRuns.back().italic} != style)
            mRuns.push_back(style);
        mRuns.back().text += text;
    }

    std::vector<TextRun> mRuns;
    std::vector<Color> mColors;
    // Depths rather than flags: in "<b><b>x</b>y</b>" the y is still bold. A stray closing tag
    // leaves them at 0.
    int mBold = 0;
    int mItalic = 0;
    bool mEndsParagraph = false;
};

} // namespace

std::vector<TextRun> parseHtml(std::string_view html, Color color) {
    return Reader(color).read(html);
}

} // namespace rt::ui
