/*
 * Turns a text file into lines of words that remember where they stood, so that a later complaint
 * can name the place. Reading splits each line, drops the blank ones and writes out the repeated
 * blocks, so callers meet only plain lines. Failures in a line end in one throwing method; the
 * free helpers report a bad number or a missing separator through their result.
 */
#include "bake/figure/Script.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <iomanip>
#include <span>
#include <sstream>

namespace bake::figure {
namespace {

// The comment is cut off before quotes are looked at, so a quoted word may hold spaces but not two
// slashes.
std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text.substr(0, text.find("//")));
    std::vector<std::string> words;
    for (std::string word; stream >> std::quoted(word);) {
        words.push_back(word);
    }
    return words;
}

// The whole block is written out for the first value, then for the next. Copies keep their place,
// so messages point into the block.
void repeat(const Line& each, const std::vector<Line>& block, std::vector<Line>& lines) {
    for (const auto& value : std::span(each.words).subspan(1)) {
        for (Line line : block) {
            for (auto& word : line.words) {
                word = replaced(word, "*", value);
            }
            lines.push_back(std::move(line));
        }
    }
}

} // namespace

const std::string& Line::word(std::size_t index) const {
    if (index >= words.size()) {
        fail("the line ends too early");
    }
    return words[index];
}

double Line::number(const std::string& text) const {
    const auto value = toNumber(text);
    if (!value) {
        fail('"' + text + "\" is not a number");
    }
    return *value;
}

void Line::fail(const std::string& reason) const {
    throw Error(place + ": " + reason);
}

std::vector<Line> readScript(const fs::path& file) {
    std::istringstream source(readFile(file));
    std::vector<Line> lines;
    std::vector<Line> block;
    std::optional<Line> each;
    int number = 0;
    for (std::string text; std::getline(source, text);) {
        // Blank lines are counted too, or the places would drift from the file.
        Line line{fmt::format("{}:{}", file.string(), ++number), wordsOf(text)};
        if (line.words.empty()) {
            continue;
        }
        // Blocks do not nest: inside one, a second `each` is an ordinary line.
        if (!each && line.words[0] == "each") {
            each = std::move(line);
        } else if (each && line.words[0] == "end") {
            repeat(*each, std::exchange(block, {}), lines);
            each.reset();
        } else {
            (each ? block : lines).push_back(std::move(line));
        }
    }
    if (each) {
        each->fail("this block has no end");
    }
    return lines;
}

std::optional<double> toNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the text, so "12px" and an empty text give nothing.
    const bool whole = error == std::errc{} && end == text.data() + text.size();
    return whole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::pair<std::string, std::string> splitAt(const std::string& text, char separator) {
    const auto at = text.find(separator);
    return {text.substr(0, at), at == std::string::npos ? "" : text.substr(at + 1)};
}

std::string replaced(std::string text, std::string_view mark, std::string_view replacement) {
    // The search goes on behind the inserted text, so a replacement that holds the mark is not
    // replaced again.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + replacement.size())) {
        text.replace(at, mark.size(), replacement);
    }
    return text;
}

} // namespace bake::figure
