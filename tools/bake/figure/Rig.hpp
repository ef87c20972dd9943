// A skeleton with its parts, and how the values that a pose gives become places for them.
#pragma once

#include "bake/figure/Wardrobe.hpp"

#include <array>

namespace bake::figure {

/// What a pose can set on a node.
enum Channel : std::size_t { X, Y, TURN, SIZE, WIDE, STRETCH, ALPHA, HOLD, BEND, IMAGE, CHANNEL_COUNT };
using Channels = std::array<double, CHANNEL_COUNT>;

inline constexpr int NO_PARENT = -1;
inline constexpr int NO_IMAGE = -1;

[[nodiscard]] Channel channelNamed(const std::string& name, const Line& user);

/// Relative to the parent: x to the right, y downward, degrees clockwise.
struct Placement {
    double x = 0;
    double y = 0;
    double turn = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    int image = NO_IMAGE;
};

/// On a node of either side x and turn count away from the body, so one value suits both.
enum class Side { MIDDLE, LEFT, RIGHT };

struct Node {
    std::string name;
    int parent = NO_PARENT;
    bool isPart = false;
    Side side = Side::MIDDLE;
    int twin = 0; ///< the same node on the other side; itself in the middle
    double lagMs = 0;
    bool flipped = false;
    Channels rest{0, 0, 0, 1, 1, 1, 1, 0, 1, NO_IMAGE};

    /// The values of the channels that no pose has set.
    [[nodiscard]] Channels unposed() const { return {0, 0, 0, 1, 1, 1, 1, 0, 1, rest[IMAGE]}; }
};

class Rig {
public:
    Rig(const fs::path& file, const Wardrobe& wardrobe);

    /// Parents stand before their children, and parts in drawing order.
    [[nodiscard]] const std::vector<Node>& nodes() const { return mNodes; }

    /// The node of that name, or else its family: "arm" is armL and armR, "star" is star1, star2...
    [[nodiscard]] std::vector<std::size_t> family(const std::string& name, const Line& user) const;

    /// Takes and gives one entry for each node.
    [[nodiscard]] std::vector<Placement> place(const std::vector<Channels>& pose) const;

private:
    /// A limb of two lengths whose end is drawn to a mark, as firmly as the mark's `hold` says.
    struct Reach {
        std::size_t upper;
        std::size_t lower;
        std::size_t end;
        std::size_t mark;
    };

    void addNode(const Line& line, const Wardrobe& wardrobe);
    void pairSides();
    [[nodiscard]] std::size_t indexOf(const std::string& name, const Line& user) const;
    [[nodiscard]] std::vector<Placement> placeFreely(const std::vector<Channels>& pose) const;
    [[nodiscard]] Placement inFigure(std::size_t node, const std::vector<Placement>& places) const;
    void solve(const Reach& reach, const std::vector<Placement>& places, std::vector<Channels>& pose) const;

    std::vector<Node> mNodes;
    std::vector<Reach> mReaches;
};

} // namespace bake::figure
