// Which tag of a menu file makes which element.
#pragma once

#include "engine/Menu2D/MenuAsset2D.hpp"

namespace engine {

/// Null for a tag that is no element.
[[nodiscard]] std::shared_ptr<MenuAsset2D> makeElement(std::string_view tag, MenuAsset2D* owner);

} // namespace engine
