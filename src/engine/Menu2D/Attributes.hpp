// Reads a tag's attributes into fields. A field keeps its value when its attribute is absent.
#pragma once

#include "runtime/display/BitmapFont.hpp"
#include "runtime/ui/Layout.hpp"

#include <pugixml.hpp>

#include <optional>
#include <string>

namespace engine {

class Attributes {
public:
    /// Numbers are held within this, either side of 0, so that no file can make the geometry overflow.
    static constexpr double LARGEST_NUMBER = 1e6;

    explicit Attributes(const pugi::xml_node& node) : mNode(node) {}

    [[nodiscard]] bool has(const char* name) const { return !mNode.attribute(name).empty(); }
    /// Empty when absent.
    [[nodiscard]] std::string_view text(const char* name) const { return mNode.attribute(name).value(); }
    /// 0 when absent, and for what is no number.
    [[nodiscard]] double number(const char* name) const;

    void read(const char* name, std::string& field) const;
    void read(const char* name, double& field) const;
    void read(const char* name, int& field) const;
    /// Only "true" is true.
    void read(const char* name, bool& field) const;
    void readTrueOrOne(const char* name, bool& field) const;
    void readColor(const char* name, rt::Color& field) const;
    /// "width" and "height".
    template <class Number>
    void readSize(Number& width, Number& height) const {
        read("width", width);
        read("height", height);
    }
    /// "font" and "size".
    template <class Number>
    void readFont(std::string& fontName, Number& size) const {
        read("font", fontName);
        read("size", size);
    }
    /// Up to the first ".", so that a file's name gives its texture's.
    void readAssetName(const char* name, std::string& field) const;

    /// The prefix followed by "x", "y", "width" and "height".
    void readGrid(const std::string& prefix, rt::Rect& field) const;
    /// The prefix followed by "x" and "x2".
    void readRegions(const std::string& prefix, rt::Point& field) const;
    /// "pad", and over it "padleft", "padright", "padtop" and "padbottom", in whole units.
    void readPadding(rt::ui::Padding& field) const;

private:
    pugi::xml_node mNode;
};

/// Turns each backslash followed by "n" into a line break.
[[nodiscard]] std::string withLineBreaks(std::string_view text);

/// "l" or "left", "r" or "right", "t" or "top", "b" or "bottom".
[[nodiscard]] std::optional<rt::ui::Side> sideNamed(std::string_view code);
/// Right for "r" and "right", centred for "c" and "center", and otherwise left.
[[nodiscard]] rt::Align alignmentNamed(std::string_view code);
/// The same, with "t" and "b" centred too.
[[nodiscard]] rt::Align alignmentForAnchor(std::string_view code);

} // namespace engine
