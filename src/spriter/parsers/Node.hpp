// One record of an animation file. The XML and the JSON form use the same names, so the model reads both through
// this view. A node keeps its document alive, which lets skipped entries be read later.
#pragma once

#include "runtime/assets/Xml.hpp"
#include "runtime/core/Json.hpp"

#include <string>
#include <vector>

namespace spriter {

class Node {
public:
    /// An empty record.
    Node() = default;
    Node(const rt::XmlPtr& document);
    Node(std::shared_ptr<const rt::Json> object) : mObject(std::move(object)) {}

    [[nodiscard]] bool isXml() const { return mDocument != nullptr; }

    [[nodiscard]] bool has(const char* name) const;
    [[nodiscard]] std::string text(const char* name) const;
    [[nodiscard]] int integer(const char* name, int absent = 0) const;
    /// NaN for a value that is there but is no finite number.
    [[nodiscard]] double real(const char* name, double absent = 0) const;

    [[nodiscard]] Node child(const char* name) const;
    [[nodiscard]] std::vector<Node> children(const char* name) const;

private:
    Node(rt::XmlPtr document, pugi::xml_node element) : mDocument(std::move(document)), mElement(element) {}
    [[nodiscard]] Node within(const rt::Json& value) const { return std::shared_ptr<const rt::Json>(mObject, &value); }

    rt::XmlPtr mDocument;
    pugi::xml_node mElement;
    std::shared_ptr<const rt::Json> mObject;
};

/// Reads every child of that name into a record of its own.
template <class Record, class... Context>
[[nodiscard]] std::vector<Record> parseAll(const Node& parent, const char* name, Context&... context) {
    std::vector<Record> records;
    for (const Node& node : parent.children(name))
        records.emplace_back().parse(context..., node);
    return records;
}

} // namespace spriter
