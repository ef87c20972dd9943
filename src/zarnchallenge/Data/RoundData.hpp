// What the game tells the challenge screen for its score table.
#pragma once

#include <optional>
#include <vector>

namespace zarn {

struct RoundData {
    struct Points {
        std::optional<int> player1;
        std::optional<int> player2;

        bool operator==(const Points&) const = default;
    };

    int maxRounds = 0;
    std::vector<Points> rounds; ///< one for each resolved round
    int score1 = 0;
    int score2 = 0;
};

} // namespace zarn
