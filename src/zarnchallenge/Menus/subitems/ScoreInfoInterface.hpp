// What the challenge screen asks of a row of its score table.
#pragma once

#include <string>

namespace engine {
class MenuBase2D;
}

namespace zarn {

class ScoreInfoInterface {
public:
    virtual void setInfo(const std::string& score1, const std::string& round, const std::string& score2) = 0;
    virtual void setTotalInfo(const std::string& score1, const std::string& round, const std::string& score2) = 0;
    [[nodiscard]] virtual double menuHeight() const = 0;

    /// The row as something to put in the table; its origin is the middle of its left edge.
    [[nodiscard]] virtual engine::MenuBase2D& screen() = 0;

protected:
    ~ScoreInfoInterface() = default;
};

} // namespace zarn
