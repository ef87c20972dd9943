// One row of the challenge screen's score table. A game that wants another derives from it.
#pragma once

#include "zarnchallenge/Menus/ZarnMenu.hpp"

namespace zarn {

class ScoreInfoBox : public ZarnMenu {
public:
    ScoreInfoBox(rt::Sprite* parent, rt::AssetManager* assets);

    virtual void setInfo(const std::string& score1, const std::string& round, const std::string& score2);
    /// The same without a background, and in the colour of a result.
    virtual void setTotalInfo(const std::string& score1, const std::string& round, const std::string& score2);
    [[nodiscard]] virtual double menuHeight() const { return height(); }
};

} // namespace zarn
