/*
 * Reads a figure's tree of bones and parts and turns channel values into placements relative to
 * each node's parent. Nodes are stored so that a parent comes before its children, and left and
 * right are paired once all are known. To place a pose, the rig first places it as written, then
 * bends the limbs that reach for a mark, and places the result again. Every reach is worked out
 * from that first placement and writes only to a copy of the pose, so no reach sees what another
 * has changed in the placements.
 */
#include "bake/figure/Rig.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::figure {
namespace {

constexpr double DEGREES_PER_RADIAN = 180 / std::numbers::pi;
// A name's position is cast to a Channel, so the names must keep the order of the enumerators.
constexpr std::array<std::string_view, CHANNEL_COUNT> CHANNEL_NAMES{"x",       "y",     "turn", "size", "wide",
                                                                    "stretch", "alpha", "hold", "bend", "image"};

// Right nodes turn the opposite way, so that one value gives a mirrored pair.
double turnSense(const Node& node) {
    return node.side == Side::RIGHT ? -1 : 1;
}

bool isMemberSuffix(const std::string& suffix) {
    return suffix == "L" || suffix == "R" || toNumber(suffix);
}

} // namespace

Channel channelNamed(const std::string& name, const Line& user) {
    const auto* found = std::ranges::find(CHANNEL_NAMES, name);
    if (found == CHANNEL_NAMES.end()) {
        user.fail("there is no channel " + name);
    }
    return static_cast<Channel>(found - CHANNEL_NAMES.begin());
}

Rig::Rig(const fs::path& file, const Wardrobe& wardrobe) {
    for (const Line& line : readScript(file)) {
        // Names are looked up among the nodes read so far, so a reach has to stand below the nodes
        // it uses, as a child stands below its parent.
        const auto node = [&](std::size_t word) { return indexOf(line.word(word), line); };
        if (line.word(0) == "reach") {
            mReaches.push_back({node(1), node(2), node(3), node(4)});
        } else if (line.word(0) == "bone" || line.word(0) == "part") {
            addNode(line, wardrobe);
        } else {
            line.fail("expected bone, part or reach");
        }
    }
    // Pairing waits for the last line, because a node's twin may come after it.
    pairSides();
}

void Rig::addNode(const Line& line, const Wardrobe& wardrobe) {
    Node node;
    node.isPart = line.word(0) == "part";
    node.name = line.word(1);
    if (line.word(2) != "-") {
        const std::size_t parent = indexOf(line.word(2), line);
        if (mNodes[parent].isPart) {
            line.fail("only a bone can be a parent");
        }
        node.parent = static_cast<int>(parent);
    }
    node.rest[X] = line.number(line.word(3));
    node.rest[Y] = line.number(line.word(4));
    for (std::size_t index = 5; index < line.words.size(); ++index) {
        const auto [option, value] = splitAt(line.word(index), '=');
        if (option == "lag") {
            node.lagMs = line.number(value);
        } else if (option == "flip") {
            // "flip=R" flips handR but not handL, and a bare "flip" fits any name.
            node.flipped = node.name.ends_with(value);
        } else if (value.empty()) {
            node.rest[IMAGE] = wardrobe.find(option, line);
        } else {
            node.rest[channelNamed(option, line)] = line.number(value);
        }
    }
    mNodes.push_back(std::move(node));
}

void Rig::pairSides() {
    for (std::size_t index = 0; index < mNodes.size(); ++index) {
        Node& node = mNodes[index];
        const bool left = node.name.ends_with('L');
        const auto twinName = node.name.substr(0, node.name.size() - 1) + (left ? 'R' : 'L');
        const auto twin = std::ranges::find(mNodes, twinName, &Node::name);
        // A node without a counterpart is its own twin, so the pose reader can follow `twin`
        // without a check.
        node.twin = static_cast<int>(index);
        if ((left || node.name.ends_with('R')) && twin != mNodes.end()) {
            node.side = left ? Side::LEFT : Side::RIGHT;
            node.twin = static_cast<int>(twin - mNodes.begin());
        }
    }
}

std::size_t Rig::indexOf(const std::string& name, const Line& user) const {
    const auto found = std::ranges::find(mNodes, name, &Node::name);
    if (found == mNodes.end()) {
        user.fail("there is no bone or part " + name);
    }
    return static_cast<std::size_t>(found - mNodes.begin());
}

std::vector<std::size_t> Rig::family(const std::string& name, const Line& user) const {
    std::vector<std::size_t> members;
    for (std::size_t index = 0; index < mNodes.size(); ++index) {
        const std::string& candidate = mNodes[index].name;
        // "arm" stands for armL, armR and arm2 but not for armband, whose rest is neither a side
        // nor a number. If no members are found, the name has to be that of a node itself.
        if (candidate.starts_with(name) && isMemberSuffix(candidate.substr(name.size()))) {
            members.push_back(index);
        }
    }
    return members.empty() ? std::vector{indexOf(name, user)} : members;
}

std::vector<Placement> Rig::place(const std::vector<Channels>& pose) const {
    // The reaches need to know where the pose puts the limb's root and the mark before anything is
    // bent.
    const auto unsolved = placeFreely(pose);
    auto solved = pose;
    for (const Reach& reach : mReaches) {
        solve(reach, unsolved, solved);
    }
    return placeFreely(solved);
}

std::vector<Placement> Rig::placeFreely(const std::vector<Channels>& pose) const {
    std::vector<Placement> places;
    for (std::size_t index = 0; index < mNodes.size(); ++index) {
        const Node& node = mNodes[index];
        const Channels& set = pose[index];
        // Stretching a bone moves the joints below it and lengthens its own parts, but no others.
        const double stretch = node.parent == NO_PARENT ? 1 : pose[static_cast<std::size_t>(node.parent)][STRETCH];
        const double size = node.rest[SIZE] * set[SIZE];
        // The offset is written as for the right side, so 12 lands at -12 on a left node. Offsets
        // and turns add to the rest values, while sizes and alpha multiply them.
        places.push_back({.x = (node.rest[X] + set[X]) * (node.side == Side::LEFT ? -1 : 1),
                          .y = (node.rest[Y] + set[Y]) * stretch,
                          .turn = (node.rest[TURN] + set[TURN]) * turnSense(node),
                          .scaleX = size * node.rest[WIDE] * set[WIDE] * (node.flipped ? -1 : 1),
                          .scaleY = size * (node.isPart ? stretch * set[STRETCH] : 1),
                          .alpha = node.rest[ALPHA] * set[ALPHA],
                          .image = static_cast<int>(set[IMAGE])});
    }
    return places;
}

Placement Rig::inFigure(std::size_t node, const std::vector<Placement>& places) const {
    const Placement& own = places[node];
    if (mNodes[node].parent == NO_PARENT) {
        return own;
    }
    // The recursion climbs to the root and adds up positions and turns, leaving sizes out. Under a
    // parent at the origin turned by 90, a node at (0, 10) comes out at (-10, 0).
    const Placement parent = inFigure(static_cast<std::size_t>(mNodes[node].parent), places);
    const double sine = std::sin(parent.turn / DEGREES_PER_RADIAN);
    const double cosine = std::cos(parent.turn / DEGREES_PER_RADIAN);
    return {.x = parent.x + own.x * cosine - own.y * sine,
            .y = parent.y + own.x * sine + own.y * cosine,
            .turn = parent.turn + own.turn};
}

void Rig::solve(const Reach& reach, const std::vector<Placement>& places, std::vector<Channels>& pose) const {
    const Placement root = inFigure(reach.upper, places);
    const Placement mark = inFigure(reach.mark, places);
    // A bone's length is the rest y of the joint below it, so the limb has to run along y and
    // neither length may be 0.
    const double upper = mNodes[reach.lower].rest[Y];
    const double lower = mNodes[reach.end].rest[Y];
    const double span = std::hypot(mark.x - root.x, mark.y - root.y);

    // The middle joint lies `along` the way to the mark and `aside` of it. With a bend below 1 it
    // points partly at the viewer, so the limb is foreshortened.
    const double along = span * upper / (upper + lower);
    // With bones of 30 and 30, a span of 48 and a full bend, `along` is 24 and `aside` 18. When
    // the mark is out of reach, at a span of 72, `along` is 36 and the root would be negative, so
    // `aside` becomes 0 and the limb is straight.
    const double aside = std::sqrt(std::max(0.0, upper * upper - along * along)) * pose[reach.mark][BEND];
    const double sense = turnSense(mNodes[reach.upper]);
    // The heading is 0 when the mark is straight below the root and grows as it moves to the left,
    // in step with how a turn moves a joint.
    const double heading = std::atan2(root.x - mark.x, mark.y - root.y) * DEGREES_PER_RADIAN;
    const double upperTurn = heading + sense * std::atan2(aside, along) * DEGREES_PER_RADIAN;
    const double lowerTurn = heading - sense * std::atan2(aside, span - along) * DEGREES_PER_RADIAN;

    const double hold = pose[reach.mark][HOLD];
    const auto turnTo = [&](std::size_t node, double turn) {
        // The remainder takes the short way round, so from 170 to -170 the turn is 20 and not
        // -340. `sense` cancels the reversal that placeFreely applies to right nodes, and a hold
        // between 0 and 1 goes only part of the way.
        pose[node][TURN] += hold * sense * std::remainder(turn - places[node].turn, 360);
    };
    // Turns are stored relative to the parent, so the turn of everything above the limb is taken
    // off first. The end then makes up the difference that gives it the mark's own turn.
    turnTo(reach.upper, upperTurn - (root.turn - places[reach.upper].turn));
    turnTo(reach.lower, lowerTurn - upperTurn);
    turnTo(reach.end, mark.turn - lowerTurn);
    // The stretch brings the joints to the computed points: in the example with a span of 72 both
    // bones become 36 / 30 = 1.2 times as long. It is blended by the same hold as the turns, so
    // that a partial hold moves the limb as a whole.
    pose[reach.upper][STRETCH] = std::lerp(pose[reach.upper][STRETCH], std::hypot(along, aside) / upper, hold);
    pose[reach.lower][STRETCH] = std::lerp(pose[reach.lower][STRETCH], std::hypot(span - along, aside) / lower, hold);
}

} // namespace bake::figure
