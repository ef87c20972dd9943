// The images of one animation set: every shape in every colouring for the atlas, and for the
// animation file the one name per shape that the footballer later renames.
#pragma once

#include "bake/SvgReader.hpp"
#include "bake/figure/Script.hpp"

namespace bake::figure {

/// An image as the animation file knows it. Lengths are in design units, from the top left.
struct Sprite {
    std::string name;
    double width = 0;
    double height = 0;
    double pivotX = 0;
    double pivotY = 0;
    std::size_t drawing = 0; ///< its first colouring among the wardrobe's drawings
};

class Wardrobe {
public:
    explicit Wardrobe(const fs::path& assets);

    /// Makes that row its palette's first, for the images added from now on.
    void prefer(const std::string& palette, const std::string& row, const Line& user);
    /// Takes an `image` or `kit` line of a set file.
    void add(const Line& line);

    /// The position in `sprites()` of the image that rigs and poses call `label`.
    [[nodiscard]] int find(const std::string& label, const Line& user) const;
    /// From now on `label` means the image of `other`.
    void relabel(const std::string& label, const std::string& other, const Line& user);

    [[nodiscard]] const std::vector<Sprite>& sprites() const { return mSprites; }
    [[nodiscard]] const std::vector<Drawing>& drawings() const { return mDrawings; }

private:
    struct Colouring {
        std::string name;
        Variables colours;
        std::string layers; ///< a style sheet that shows the hidden layers it calls for
    };

    void readPalettes(const fs::path& file);
    [[nodiscard]] std::vector<Colouring> colouringsFor(const Line& line) const;

    fs::path mShapes;
    SvgReader mReader;
    std::map<std::string, std::vector<Colouring>> mPalettes;
    std::map<std::string, int> mLabels;
    std::vector<Sprite> mSprites;
    std::vector<Drawing> mDrawings;
};

} // namespace bake::figure
