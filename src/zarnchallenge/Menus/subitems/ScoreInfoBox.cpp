/*
 * Fills the three texts of a score row. For the totals, setTotalInfo() goes through setInfo(),
 * then hides the background and restyles whichever texts the file has. Nothing here reverts that
 * look, so a row once used for totals keeps it when setInfo() fills it again.
 */
#include "zarnchallenge/Menus/subitems/ScoreInfoBox.hpp"

#include "engine/Menu2D/MenuText2D.hpp"

namespace zarn {

namespace {

constexpr rt::Color TOTAL_COLOR = 0xFFC933;
constexpr double TOTAL_SCALE = 1.35;

} // namespace

ScoreInfoBox::ScoreInfoBox(rt::Sprite* parent, rt::AssetManager* assets) : ZarnMenu(parent, assets) {
    mScalesToScreen = false;
    loadFile("ScoreInfo");
}

void ScoreInfoBox::setInfo(const std::string& score1, const std::string& round, const std::string& score2) {
    setText("round/score1", score1);
    setText("round/round", round);
    setText("round/score2", score2);
}

void ScoreInfoBox::setTotalInfo(const std::string& score1, const std::string& round, const std::string& score2) {
    setInfo(score1, round, score2);
    hide("round/back");
    for (const char* path : {"round/score1", "round/round", "round/score2"}) {
        if (auto* text = find<engine::MenuText2D>(path)) {
            text->setColor(TOTAL_COLOR);
            text->setScale(TOTAL_SCALE);
        }
    }
}

} // namespace zarn
