/*
 * Expands an SVG source into one self-contained SVG text per variant. read() works out the
 * variables of each variant and strips the <variants> blocks; expand() then fills the variables
 * into the text, parses it again, pastes in the included parts and adds the style sheets. Included
 * parts go through the same filling and parsing, level by level, in inlineIncludes(). Errors leave
 * read() with the source's path in front.
 */
#include "bake/SvgReader.hpp"

#include <fmt/core.h>

#include <sstream>

namespace bake {
namespace {

constexpr std::string_view FLAG_FOLDER = "/usr/share/iso-flags-svg/country-4x3";
constexpr int MAX_INCLUDE_DEPTH = 8;

pugi::xml_document parse(const std::string& text) {
    pugi::xml_document document;
    // By default pugixml drops text that is only white space, which would lose the gap between two
    // pieces of styled text.
    const auto result = document.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        // The offset counts in the text as parsed, which after substitution can differ from the
        // place in the file.
        throw Error(fmt::format("{} at byte {}", result.description(), result.offset));
    }
    return document;
}

std::string toText(pugi::xml_node node) {
    std::ostringstream text;
    // Raw format adds no indentation, which would become part of the drawing's text.
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

void setAttribute(pugi::xml_node node, const char* name, const char* value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value;
}

void takeAttributes(Variables& variables, pugi::xml_node node) {
    for (const auto attribute : node.attributes()) {
        variables[attribute.name()] = attribute.value();
    }
}

/// Every combination of one <variant> from each <variants> block, with their names joined.
std::vector<Variables> variantsOf(pugi::xml_node root, Variables base) {
    // Names are built up from nothing, and this also creates the key that at() needs below.
    base["name"].clear();
    std::vector<Variables> combinations{base};
    for (const auto block : root.children("variants")) {
        std::vector<Variables> longer;
        // Blocks with the names a, b and then x, y give ax, ay, bx, by. A block without any
        // <variant> leaves no combination, and so no drawing.
        for (const auto& earlier : combinations) {
            for (const auto variant : block.children("variant")) {
                Variables& variables = longer.emplace_back(earlier);
                // The block's attributes are defaults for its variants, so they must be taken
                // first for a variant to override them.
                takeAttributes(variables, block);
                takeAttributes(variables, variant);
                // Replaces the bare name that takeAttributes() has just stored.
                variables["name"] = earlier.at("name") + variant.attribute("name").value();
            }
        }
        combinations = std::move(longer);
    }
    return combinations;
}

void removeVariants(pugi::xml_node root) {
    while (root.remove_child("variants")) {
    }
}

/// Without a view box a drawing would be cropped, not scaled, when it is given another size.
void ensureViewBox(pugi::xml_node root) {
    if (!root.attribute("viewBox")) {
        const auto box =
            fmt::format("0 0 {} {}", root.attribute("width").as_double(), root.attribute("height").as_double());
        root.append_attribute("viewBox") = box.c_str();
    }
}

} // namespace

SvgReader::SvgReader(const fs::path& assets) : mShared(assets / "shared") {
    if (const fs::path sheet = mShared / "style.css"; fs::exists(sheet)) {
        const std::string text = readFile(sheet);
        mPalette = declaredIn(text);
        // Filled in once with the palette alone, so a recolouring passed to read() does not reach
        // the shared rules.
        mSharedRules = substitute(text, mPalette);
    }
}

std::vector<Drawing> SvgReader::read(const fs::path& file, const Variables& recolouring,
                                     const std::string& styleSheet) const {
    try {
        Variables base = recolouring;
        // insert() leaves existing keys alone, which is how a recolouring wins over the palette.
        base.insert(mPalette.begin(), mPalette.end());
        const auto document = parse(readFile(file));
        const auto root = document.document_element();
        auto variants = variantsOf(root, base);
        removeVariants(root);
        const std::string source = toText(root);

        std::vector<Drawing> drawings;
        for (auto& variables : variants) {
            if (variables["name"].empty()) {
                variables["name"] = file.stem().string();
            }
            drawings.push_back(expand(file, source, variables, styleSheet));
        }
        return drawings;
    } catch (const Error& error) {
        throw Error(file.string() + ": " + error.what());
    }
}

Drawing SvgReader::expand(const fs::path& file, const std::string& source, const Variables& variables,
                          const std::string& styleSheet) const {
    const auto document = parse(substitute(source, variables));
    auto root = document.document_element();
    inlineIncludes(root, file.parent_path(), variables, 0);
    // In CSS the later of two equally specific rules wins, so the order is shared rules, the
    // source's own, then the caller's sheet.
    root.prepend_child("style").text() = mSharedRules.c_str();
    root.append_child("style").text() = substitute(styleSheet, variables).c_str();

    Drawing drawing{substitute(variables.at("name"), variables), toText(root), root.attribute("width").as_double(),
                    root.attribute("height").as_double(), root.attribute("data-scale").as_double(ART_SCALE)};
    // A missing or unreadable number reads as 0 and is caught here.
    if (drawing.width <= 0 || drawing.height <= 0 || drawing.scale <= 0) {
        throw Error("the root element needs a width and a height");
    }
    return drawing;
}

void SvgReader::inlineIncludes(pugi::xml_node root, const fs::path& folder, const Variables& variables,
                               int depth) const {
    // The nodes are gathered before the loop, so replacing them does not disturb it.
    for (const auto& found : root.select_nodes(".//include")) {
        const auto include = found.node();
        const fs::path file = locate(include.attribute("href").value(), folder);
        // The source's own includes have depth 0, so eight levels work and a ninth is taken for a
        // cycle.
        if (depth == MAX_INCLUDE_DEPTH) {
            throw Error(file.string() + " includes itself");
        }
        // A part sees all the variables around it, overridden by the attributes of its <include>.
        Variables inner = variables;
        takeAttributes(inner, include);
        const auto part = parse(substitute(readFile(file), inner));
        removeVariants(part.document_element());
        // Must come before the attributes are copied over the part's own size. A part of 40 x 40
        // included at width 20 and height 20 keeps a view box of 40 x 40 and is drawn at half
        // size.
        ensureViewBox(part.document_element());
        inlineIncludes(part.document_element(), file.parent_path(), inner, depth + 1);

        // Takes the exact place of the <include>, since the order of elements decides what is
        // painted on top.
        const auto copy = include.parent().insert_copy_before(part.document_element(), include);
        for (const auto attribute : include.attributes()) {
            setAttribute(copy, attribute.name(), attribute.value());
        }
        include.parent().remove_child(include);
    }
}

fs::path SvgReader::locate(const std::string& name, const fs::path& folder) const {
    // The including file's own folder comes first, so a part there hides a shared one or a flag of
    // the same name.
    for (const fs::path& place : {folder, mShared, fs::path(FLAG_FOLDER)}) {
        if (fs::is_regular_file(place / name)) {
            return place / name;
        }
    }
    throw Error("nothing to include by the name \"" + name + '"');
}

} // namespace bake
