/*
 * Multiplies shapes by palette rows into drawings, and keeps one sprite for each labelled line.
 * Palettes are read on construction; each added line then picks its rows, has its shape read once
 * per row, and appends the results. Sprites and labels refer to drawings and sprites by position,
 * so both lists only ever grow at the end. Preferring a row matters only to lines added after it.
 */
#include "bake/figure/Wardrobe.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace bake::figure {
namespace {

// The words of a set line by position; whatever follows the shape is an option.
enum Column : std::size_t { KIND, LABEL, NAME, SHAPE, FIRST_OPTION };

/// Where the catalogue says that the teams' kits are.
constexpr std::string_view KIT_FOLDER = "Kits";

std::string showing(const std::string& layer) {
    return '.' + layer + " { display: inline; }\n";
}

/// The origin of a shape's view box is the point that it turns about.
Sprite spriteOf(const std::string& name, const Drawing& drawing) {
    pugi::xml_document document;
    document.load_string(drawing.svg.c_str());
    double left = 0;
    double top = 0;
    std::istringstream(document.document_element().attribute("viewBox").value()) >> left >> top;
    // The pivot is counted from the top left, hence the signs: a view box of "-20 -50 40 60" puts
    // it at 20, 50.
    return {name, drawing.width, drawing.height, -left, -top};
}

// The team goes in front of the file name: "Body/Arm" for the team "red" becomes
// "Kits/Body/red_Arm".
std::string kitName(const std::string& part, const std::string& team) {
    const auto [folder, file] = splitAt(part, '/');
    return fmt::format("{}/{}/{}_{}", KIT_FOLDER, folder, team, file);
}

} // namespace

Wardrobe::Wardrobe(const fs::path& assets) : mShapes(assets / "figure/shapes"), mReader(assets) {
    readPalettes(assets / "figure/palettes.txt");
}

void Wardrobe::readPalettes(const fs::path& file) {
    Line heading;
    for (const Line& line : readScript(file)) {
        if (line.word(0) == "palette") {
            heading = line;
            continue;
        }
        // A heading has one word more than its rows, the leading `palette`. A row before any
        // heading fails here as well, since the empty heading has no words.
        if (line.words.size() + 1 != heading.words.size()) {
            line.fail("a row needs a name and one value for each column of its palette");
        }
        Colouring& colouring = mPalettes[heading.word(1)].emplace_back();
        colouring.name = line.word(0);
        for (std::size_t column = 1; column < line.words.size(); ++column) {
            const std::string& variable = heading.word(column + 1);
            // A `show` column names a layer instead of a colour, and several such columns add up.
            if (variable == "show") {
                colouring.layers += showing(line.word(column));
            } else {
                colouring.colours[variable] = line.word(column);
            }
        }
    }
}

std::vector<Wardrobe::Colouring> Wardrobe::colouringsFor(const Line& line) const {
    // A kit starts with every row of its palette, an image with a single nameless colouring that
    // changes nothing.
    std::vector<Colouring> colourings = line.word(KIND) == "kit" ? mPalettes.at("kit") : std::vector<Colouring>(1);
    std::string layers;
    // Options work from left to right. Naming a palette replaces the rows chosen so far, so a
    // `-row` has to come after it. The `+layer` options are gathered apart and survive such a
    // change.
    for (std::size_t index = FIRST_OPTION; index < line.words.size(); ++index) {
        const std::string& option = line.word(index);
        const auto [palette, row] = splitAt(option, '=');
        if (option.starts_with('+')) {
            layers += showing(option.substr(1));
        } else if (option.starts_with('-')) {
            std::erase_if(colourings, [&](const Colouring& one) { return one.name == option.substr(1); });
        } else if (mPalettes.contains(palette)) {
            colourings = mPalettes.at(palette);
            // `hair` keeps all rows of that palette, `hair=red` only the row called red.
            std::erase_if(colourings,
                          [&only = row](const Colouring& one) { return !only.empty() && one.name != only; });
        } else {
            line.fail("there is no palette " + palette);
        }
    }
    // At least one colouring must be left, because `add` takes the first new drawing for its
    // sprite.
    if (colourings.empty()) {
        line.fail("no row of the palette is left");
    }
    for (Colouring& colouring : colourings) {
        colouring.layers += layers;
    }
    return colourings;
}

void Wardrobe::prefer(const std::string& palette, const std::string& row, const Line& user) {
    std::vector<Colouring>& rows = mPalettes[palette];
    const auto found = std::ranges::find(rows, row, &Colouring::name);
    if (found == rows.end()) {
        user.fail(fmt::format("there is no row {} in a palette {}", row, palette));
    }
    // The two rows trade places and the others stay: preferring C in A B C gives C B A.
    std::iter_swap(rows.begin(), found);
}

void Wardrobe::add(const Line& line) {
    const bool isKit = line.word(KIND) == "kit";
    const std::string& name = line.word(NAME);
    const std::size_t first = mDrawings.size();
    for (const Colouring& colouring : colouringsFor(line)) {
        Drawing drawing =
            mReader.read(mShapes / (line.word(SHAPE) + ".svg"), colouring.colours, colouring.layers).at(0);
        // An image called "hair_{}" becomes "hair_red" for the row red; without a palette the
        // braces just vanish.
        drawing.name = isKit ? kitName(name, colouring.name) : replaced(name, "{}", colouring.name);
        mDrawings.push_back(std::move(drawing));
    }
    // A dash as the label makes drawings that no rig or pose can ask for.
    if (line.word(LABEL) != "-") {
        // The label takes the position that the sprite is about to get, so this must come before
        // the push.
        mLabels[line.word(LABEL)] = static_cast<int>(mSprites.size());
        mSprites.push_back(spriteOf(isKit ? name : mDrawings[first].name, mDrawings[first]));
        mSprites.back().drawing = first;
    }
}

int Wardrobe::find(const std::string& label, const Line& user) const {
    const auto found = mLabels.find(label);
    if (found == mLabels.end()) {
        user.fail("there is no image " + label);
    }
    return found->second;
}

void Wardrobe::relabel(const std::string& label, const std::string& other, const Line& user) {
    // The position is copied, so relabelling `other` later leaves this label alone.
    mLabels[label] = find(other, user);
}

} // namespace bake::figure
