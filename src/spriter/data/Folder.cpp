/*
 * Reads the folders and files of a set, whose names later serve to find pictures in the atlas.
 */
#include "spriter/data/Folder.hpp"

namespace spriter {

void File::parse(const Node& node) {
    id = node.integer("id");
    name = node.text("name");
    // "head/eye.png" becomes "head/eye"; when there is no ".png", rfind() gives npos and the name
    // stays whole.
    name = name.substr(0, name.rfind(".png"));
    width = node.real("width");
    height = node.real("height");
    pivot_x = node.real("pivot_x", pivot_x);
    pivot_y = node.real("pivot_y", pivot_y);
}

void Folder::parse(const Node& node) {
    id = node.integer("id");
    name = node.text("name");
    files = parseAll<File>(node, "file");
}

// The result views the text passed in, which must outlive it.
std::string_view afterLastSlash(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
}

} // namespace spriter
