// XML from files and servers.
#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace rt {

using XmlPtr = std::shared_ptr<const pugi::xml_document>;

/// Null when the text is not well-formed. The parser does not recurse; a reader that does bounds its own depth.
[[nodiscard]] XmlPtr parseXml(std::string_view text);

/// A document's root element; any other node is its own.
[[nodiscard]] pugi::xml_node rootElement(const pugi::xml_node& node);
/// The children that are elements, whatever their tags.
[[nodiscard]] std::vector<pugi::xml_node> childElements(const pugi::xml_node& node);

/// An attribute as a finite number; the fallback when it is missing or is something else.
[[nodiscard]] double numberAttribute(const pugi::xml_node& node, const char* name, double fallback = 0);

} // namespace rt
