#include "runtime/assets/Xml.hpp"

#include "runtime/core/Text.hpp"

namespace rt {

XmlPtr parseXml(std::string_view text) {
    auto document = std::make_shared<pugi::xml_document>();
    return document->load_buffer(text.data(), text.size()) ? document : nullptr;
}

double numberAttribute(const pugi::xml_node& node, const char* name, double fallback) {
    return parseNumber(node.attribute(name).value()).value_or(fallback);
}

} // namespace rt
