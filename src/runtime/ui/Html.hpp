// Turns simple HTML into styled text: paragraphs, line breaks, bold, italic, font colour and entities. Other tags are
// dropped and their text is kept. Any text is accepted.
#pragma once

#include "runtime/ui/SystemText.hpp"

namespace rt::ui {

[[nodiscard]] std::vector<TextRun> parseHtml(std::string_view html, Color color);

} // namespace rt::ui
