// Which bones and objects exist from one moment on, and which timeline key each takes its values from.
#pragma once

#include "spriter/data/TimelineKey.hpp"

namespace spriter {

struct Ref {
    int id = 0;
    int parent = -1; ///< a position among the same mainline key's bones
    int timeline = 0;
    int key = 0;
    int z_index = 0; ///< not used: objects are drawn in the order of their refs
    double abs_pivot_x = 0;
    double abs_pivot_y = 0;

    void parse(const Node& node);
};

struct MainlineKey {
    int id = 0;
    int time = 0;
    CurveType curveType = CurveType::LINEAR; ///< INSTANT holds the whole pose; the others leave it to the timelines
    std::vector<Ref> boneRefs;
    std::vector<Ref> objectRefs;

    void parse(const Node& node);
};

} // namespace spriter
