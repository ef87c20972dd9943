// An opponent that the server plays itself. Each has habits that a player can learn and punish, and
// none looks at the other side's picks.
#pragma once

#include "shootout/MatchView.hpp"

#include <array>
#include <string>

namespace rt {
class Random;
}

namespace server {

struct HousePlayer {
    /// How often, against the other two, it goes for the left, the centre and the right.
    using Habit = std::array<int, 3>;

    std::string id;
    std::string name;
    shootout::Entrant entrant;
    Habit aims{};
    Habit dives{};
    int missPercent = 0;

    [[nodiscard]] shootout::RoundPicks pickRound(rt::Random& random) const;
};

} // namespace server
