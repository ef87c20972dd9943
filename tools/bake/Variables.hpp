// CSS-style variables and arithmetic for SVG sources, which librsvg does not work out itself.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

/// Values by name, without the leading dashes.
using Variables = std::map<std::string, std::string>;

/// The `--name: value;` declarations of a style sheet.
[[nodiscard]] Variables declaredIn(std::string_view styleSheet);

/// Replaces each `var(--name)`, innermost first, and then each `calc(a + b * c)`.
[[nodiscard]] std::string substitute(std::string text, const Variables& variables);

} // namespace bake
