// Finds what is showing on a stage; GameDriver.hpp describes the selectors.
#pragma once

#include "runtime/display/Stage.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// From back to front. What lies wholly off the screen is included.
[[nodiscard]] std::vector<rt::DisplayObject*> select(rt::Stage& stage, const std::string& selector);
/// What a text, a button or a text input says.
[[nodiscard]] std::optional<std::string> textOf(const rt::DisplayObject& object);
[[nodiscard]] std::vector<std::string> textsOn(rt::Stage& stage);

/// Every object below the parent that is visible and not wholly transparent, parents before their children.
void visitShowing(const rt::DisplayObject& parent, const std::function<void(rt::DisplayObject&)>& visit);
/// The rectangle on the stage around the visible parts of the object.
[[nodiscard]] rt::Rect shownBounds(const rt::DisplayObject& object);
/// Why a touch at that point would not reach the object; empty when it would.
[[nodiscard]] std::string obstacle(rt::Stage& stage, const rt::DisplayObject& object, rt::Point position);

} // namespace support
