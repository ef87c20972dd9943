// The server's catalogue: what can be bought, the levels, and the daily screen's files.
#pragma once

#include "zarnchallenge/Data/Item.hpp"

#include <optional>
#include <vector>

namespace zarn {

struct LevelInfo {
    int level = 0;
    int xp = 0;               ///< the experience at which it is reached
    std::optional<int> coins; ///< the reward for reaching it
};

class GameData : public Record {
public:
    GameData() = default;
    explicit GameData(const rt::Json& value);

    /// In the server's order. What a store writes into an item stays with this game data.
    [[nodiscard]] const std::vector<Item>& items() const { return mItems; }
    [[nodiscard]] std::vector<Item> coinPacks() const;
    /// Sorted by level.
    [[nodiscard]] const std::vector<LevelInfo>& levels() const { return mLevels; }
    /// Nothing when the server has no daily screen.
    [[nodiscard]] std::optional<std::vector<std::string>> dailyFiles() const;

private:
    std::vector<Item> mItems;
    std::vector<LevelInfo> mLevels;
};

} // namespace zarn
