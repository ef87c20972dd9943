/*
 * Answers each lookup from the JSON object when there is one and otherwise from the XML element. A
 * default node, or one made from a null document, has an empty element and so reads as a record
 * without attributes or children.
 */
#include "spriter/parsers/Node.hpp"

#include "runtime/core/Text.hpp"

#include <limits>

namespace spriter {

Node::Node(const rt::XmlPtr& document) : Node(document, document ? document->document_element() : pugi::xml_node()) {}

bool Node::has(const char* name) const {
    // For an attribute, empty() asks whether it exists, so one with empty text still counts as
    // there.
    return mObject ? rt::json::has(*mObject, name) : !mElement.attribute(name).empty();
}

std::string Node::text(const char* name) const {
    return mObject ? rt::json::toText(rt::json::member(*mObject, name)) : mElement.attribute(name).value();
}

int Node::integer(const char* name, int absent) const {
    return rt::truncateToInt(real(name, absent));
}

double Node::real(const char* name, double absent) const {
    constexpr double UNREADABLE = std::numeric_limits<double>::quiet_NaN();
    if (!has(name))
        return absent;
    return mObject ? rt::json::toNumber(rt::json::member(*mObject, name), UNREADABLE)
                   : rt::numberAttribute(mElement, name, UNREADABLE);
}

Node Node::child(const char* name) const {
    return mObject ? within(rt::json::member(*mObject, name)) : Node(mDocument, mElement.child(name));
}

std::vector<Node> Node::children(const char* name) const {
    std::vector<Node> nodes;
    if (mObject) {
        const rt::Json& array = rt::json::member(*mObject, name);
        // Nodes made by within share ownership of the document, so they may outlive this one.
        for (std::size_t index = 0; index < rt::json::size(array); ++index)
            nodes.push_back(within(rt::json::element(array, index)));
    }
    for (const pugi::xml_node element : mElement.children(name))
        nodes.push_back(Node(mDocument, element));
    return nodes;
}

} // namespace spriter
