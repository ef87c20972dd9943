/*
 * Converts the attributes of one XML node into typed fields. The read methods ask has() first, so
 * the caller's value survives an absent attribute, while one that is present but unreadable
 * overwrites it with 0 or false. The free functions at the end decode the short and long codes for
 * sides and alignments.
 */
#include "engine/Menu2D/Attributes.hpp"

#include "engine/Utils.hpp"
#include "runtime/core/Text.hpp"

#include <algorithm>

namespace engine {

double Attributes::number(const char* name) const {
    // "abc" gives 0 and "5000000" gives 1000000. The limit also keeps the whole-number reads well
    // inside the range of an int.
    return std::clamp(rt::parseNumber(text(name)).value_or(0), -LARGEST_NUMBER, LARGEST_NUMBER);
}

void Attributes::read(const char* name, std::string& field) const {
    if (has(name))
        field = text(name);
}

void Attributes::read(const char* name, double& field) const {
    if (has(name))
        field = number(name);
}

void Attributes::read(const char* name, int& field) const {
    if (has(name))
        field = rt::truncateToInt(number(name));
}

void Attributes::read(const char* name, bool& field) const {
    if (has(name))
        field = text(name) == "true";
}

void Attributes::readTrueOrOne(const char* name, bool& field) const {
    if (has(name))
        field = text(name) == "true" || text(name) == "1";
}

void Attributes::readColor(const char* name, rt::Color& field) const {
    // The mask drops any bits of the parsed number that white does not have.
    if (has(name))
        field = static_cast<rt::Color>(Utils::stringHexToInt(text(name))) & rt::WHITE;
}

void Attributes::readAssetName(const char* name, std::string& field) const {
    // "ball.v2.png" gives "ball". Without a dot, find returns npos and substr keeps the whole
    // text.
    if (has(name))
        field = text(name).substr(0, text(name).find('.'));
}

void Attributes::readGrid(const std::string& prefix, rt::Rect& field) const {
    read((prefix + "x").c_str(), field.x);
    read((prefix + "y").c_str(), field.y);
    read((prefix + "width").c_str(), field.width);
    read((prefix + "height").c_str(), field.height);
}

void Attributes::readRegions(const std::string& prefix, rt::Point& field) const {
    read((prefix + "x").c_str(), field.x);
    // The point serves as a pair of numbers: its y holds "x2", not a vertical position.
    read((prefix + "x2").c_str(), field.y);
}

void Attributes::readPadding(rt::ui::Padding& field) const {
    const auto readSide = [this](const char* name, double& side) {
        // A side's own attribute goes before "pad": with pad="10" and padleft="4.7", left becomes
        // 4 and the other sides 10. With neither present the side is left alone.
        if (has(name) || has("pad"))
            side = rt::truncateToInt(number(has(name) ? name : "pad"));
    };
    readSide("padleft", field.left);
    readSide("padright", field.right);
    readSide("padtop", field.top);
    readSide("padbottom", field.bottom);
}

std::string withLineBreaks(std::string_view text) {
    return rt::replaceAll(text, "\\n", "\n");
}

std::optional<rt::ui::Side> sideNamed(std::string_view code) {
    using enum rt::ui::Side;
    constexpr std::pair<std::string_view, rt::ui::Side> SIDES[] = {
        {"left", Left}, {"right", Right}, {"top", Top}, {"bottom", Bottom}};
    for (const auto& [name, side] : SIDES)
        if (code == name || code == name.substr(0, 1))
            return side;
    return std::nullopt;
}

rt::Align alignmentNamed(std::string_view code) {
    if (code == "c" || code == "center")
        return rt::Align::Center;
    // An unknown code gives an empty optional, which never equals Right, and so ends up as Left.
    return sideNamed(code) == rt::ui::Side::Right ? rt::Align::Right : rt::Align::Left;
}

rt::Align alignmentForAnchor(std::string_view code) {
    return alignmentNamed(code == "t" || code == "b" ? "c" : code);
}

} // namespace engine
