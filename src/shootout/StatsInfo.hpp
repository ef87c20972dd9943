// What a team and its equipment add up to. Only accuracy changes play; the others are for show.
#pragma once

namespace shootout {

struct StatsInfo {
    int power = 0;
    int save = 0;
    int accuracy = 0;

    bool operator==(const StatsInfo&) const = default;
};

} // namespace shootout
