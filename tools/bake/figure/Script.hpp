// The plain text that palettes, sets, rigs and poses are written in: lines of words, with `//`
// comments. The lines between `each A B` and `end` are repeated with every `*` replaced by A, then B.
#pragma once

#include "bake/Files.hpp"

#include <optional>
#include <utility>

namespace bake::figure {

struct Line {
    std::string place; ///< file and line number, for messages
    std::vector<std::string> words;

    [[nodiscard]] const std::string& word(std::size_t index) const;
    [[nodiscard]] double number(const std::string& text) const;
    [[noreturn]] void fail(const std::string& reason) const;
};

[[nodiscard]] std::vector<Line> readScript(const fs::path& file);

[[nodiscard]] std::optional<double> toNumber(std::string_view text);

/// What stands before and after the first `separator`; the second is empty when there is none.
[[nodiscard]] std::pair<std::string, std::string> splitAt(const std::string& text, char separator);

[[nodiscard]] std::string replaced(std::string text, std::string_view mark, std::string_view replacement);

} // namespace bake::figure
