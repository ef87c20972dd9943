/*
 * Thin helpers over pugixml for parsing text and for reading elements and numbers from it.
 */
#include "runtime/assets/Xml.hpp"

#include "runtime/core/Text.hpp"

namespace rt {

XmlPtr parseXml(std::string_view text) {
    auto document = std::make_shared<pugi::xml_document>();
    // load_buffer() copies the text, so the view need not outlive this call.
    return document->load_buffer(text.data(), text.size()) ? document : nullptr;
}

pugi::xml_node rootElement(const pugi::xml_node& node) {
    // A document without an element gives an empty node.
    if (node.type() != pugi::node_document)
        return node;
    return node.find_child([](const pugi::xml_node& child) { return child.type() == pugi::node_element; });
}

std::vector<pugi::xml_node> childElements(const pugi::xml_node& node) {
    std::vector<pugi::xml_node> elements;
    // Text, comments and other non-element children are left out.
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element)
            elements.push_back(child);
    return elements;
}

double numberAttribute(const pugi::xml_node& node, const char* name, double fallback) {
    return parseNumber(node.attribute(name).value()).value_or(fallback);
}

} // namespace rt
