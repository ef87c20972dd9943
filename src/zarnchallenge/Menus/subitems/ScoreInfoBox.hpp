// One row of the challenge screen's score table.
#pragma once

#include "zarnchallenge/Menus/ZarnMenu.hpp"
#include "zarnchallenge/Menus/subitems/ScoreInfoInterface.hpp"

namespace zarn {

class ScoreInfoBox : public ZarnMenu, public ScoreInfoInterface {
public:
    ScoreInfoBox(rt::Sprite* parent, rt::AssetManager* assets);

    void setInfo(const std::string& score1, const std::string& round, const std::string& score2) override;
    /// The same without a background, large and in gold.
    void setTotalInfo(const std::string& score1, const std::string& round, const std::string& score2) override;
    [[nodiscard]] double menuHeight() const override { return height(); }
    [[nodiscard]] engine::MenuBase2D& screen() override { return *this; }
};

} // namespace zarn
