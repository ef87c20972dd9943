// XML from files and servers.
#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string_view>

namespace rt {

using XmlPtr = std::shared_ptr<const pugi::xml_document>;

/// Null when the text is not well-formed. The parser does not recurse, so its readers must bound their own depth.
[[nodiscard]] XmlPtr parseXml(std::string_view text);

/// An attribute as a finite number; the fallback when it is missing or is something else.
[[nodiscard]] double numberAttribute(const pugi::xml_node& node, const char* name, double fallback = 0);

} // namespace rt
