// Small operations on UTF-8 text, and on numbers read from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

/// Each byte that is not part of a valid sequence becomes the replacement character.
[[nodiscard]] std::u32string decodeUtf8(std::string_view text);
[[nodiscard]] std::string encodeUtf8(std::u32string_view text);
[[nodiscard]] bool isValidUtf8(std::string_view text);

/// ASCII letters only.
[[nodiscard]] std::string toLower(std::string_view text);
/// Letters of every alphabet, for comparing names.
[[nodiscard]] std::string toLowerUnicode(std::string_view text);
[[nodiscard]] std::string_view trim(std::string_view text);
/// Keeps empty pieces: there is always one more piece than separators.
[[nodiscard]] std::vector<std::string> split(std::string_view text, char separator);
[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// For a URL: everything but letters, digits and "-._~" becomes %XX.
[[nodiscard]] std::string percentEncode(std::string_view text);

/// The whole text, less surrounding blanks, as a finite decimal number.
[[nodiscard]] std::optional<double> parseNumber(std::string_view text);
/// Drops the fraction. Values beyond an int are clamped, and NaN gives 0.
[[nodiscard]] int truncateToInt(double value);

} // namespace rt
