// The score board and the footer's strip keep clear of every panel's buttons and texts, on the smallest screen and on
// wide ones.
#include "engine/Menu2D/MenuButton2D.hpp"
#include "engine/Menu2D/MenuText2D.hpp"
#include "penvarro/Menus/GameHudMenu.hpp"
#include "penvarro/Menus/GameMenu.hpp"
#include "support/game/Fixtures.hpp"
#include "support/game/MatchSteps.hpp"
#include "support/game/Selector.hpp"
#include "zarnchallenge/Menus/FooterHudMenu.hpp"

#include <gmock/gmock.h>

namespace support {
namespace {

// Finds a showing menu by its type; should several be showing, the last one visited is returned.
// The dereference at the end relies on abandonTest not coming back.
template <class T>
const T& only(GameDriver& game) {
    const T* found = nullptr;
    visitShowing(game.stage().stage(), [&](const rt::DisplayObject& object) {
        if (const auto* menu = dynamic_cast<const T*>(&object))
            found = menu;
    });
    if (!found)
        abandonTest("a menu is not showing");
    return *found;
}

/// By the screen's width.
class MatchLayout : public testing::TestWithParam<int> {
protected:
    MatchLayout() : game(screen()) { game.enterAsGuest("Alice"); }

    // It is static because the constructor calls it to build the game, before there is one. The
    // lookup throws for a width that has no height here, so a new width in the suite needs an
    // entry as well.
    static Launch screen() {
        const std::map<int, int> heights{{960, 640}, {1664, 768}, {2560, 1080}};
        return {.width = GetParam(), .height = heights.at(GetParam())};
    }

    /// Names what the board or the footer covers of each other and of the match menu's buttons and texts.
    std::vector<std::string> covered() {
        // The board is measured as three blocks and not as a whole, so that the gaps between them
        // count as free space.
        std::vector<std::pair<std::string, rt::Rect>> bars;
        const auto& board = only<penvarro::GameHudMenu>(game);
        for (const char* block : {"game/player1", "game/player2", "game/score"})
            bars.emplace_back(block, shownBounds(*board.find(block)));
        bars.emplace_back("footer", shownBounds(only<zarn::FooterHudMenu>(game)));

        // Each bar is compared only with those after it, which names a pair once: four bars make
        // six comparisons.
        std::vector<std::string> found;
        for (auto bar = bars.begin(); bar != bars.end(); ++bar)
            for (auto other = std::next(bar); other != bars.end(); ++other)
                if (bar->second.intersects(other->second))
                    found.push_back(bar->first + " covers " + other->first);
        visitShowing(only<penvarro::GameMenu>(game), [&](const rt::DisplayObject& object) {
            const auto* text = dynamic_cast<const engine::MenuText2D*>(&object);
            const bool isButton = dynamic_cast<const engine::MenuButton2D*>(&object) != nullptr;
            // A text without content covers nothing and is passed over, while a button counts
            // whether or not it has a label.
            if (!isButton && !(text && !text->text().empty()))
                return;
            for (const auto& [bar, bounds] : bars)
                if (object.globalBounds().intersects(bounds))
                    found.push_back(bar + " covers " +
                                    (object.name().empty() ? "an element without a name" : object.name()));
        });
        return found;
    }

    void expectClear(const std::string& panel) { EXPECT_THAT(covered(), testing::IsEmpty()) << panel; }

    GameDriver game;
};

INSTANTIATE_TEST_SUITE_P(Width, MatchLayout, testing::Values(960, 1664, 2560), testing::PrintToStringParamName());

// Walks through one match in playing order, since each panel can be reached only from the one
// before it.
TEST_P(MatchLayout, NothingCoversAPanel) {
    enterMatch(game, "quickGame");
    expectClear("opponent");
    game.tap("action=endChallenge");
    expectClear("welcome");
    game.tap("action=tutorial");
    // Each entry is a panel and the action that leaves it. Both the hint over the panel and the
    // panel itself are measured.
    constexpr std::array<std::pair<const char*, const char*>, 3> CUSTOMISING{
        {{"look", "character"}, {"team", "country"}, {"equipment", "equipment"}}};
    for (const auto& [panel, next] : CUSTOMISING) {
        expectClear(std::string(panel) + " hint");
        closeHint(game);
        expectClear(panel);
        game.tap(std::string("action=") + next);
    }
    expectClear("shots hint");
    // Two shots are completed, and the third is only aimed with a bare tap, so that the power bar
    // is still up when it is measured.
    pickShots(game, "LC");
    game.tapAt(onScreen(game, pointOf('R', 2)));
    expectClear("power bar");
    stopBar(game);
    pickShots(game, "LCRLR");
    expectClear("shots done");
    game.tap("action=shots");
    expectClear("saves hint");
    pickDives(game, "LCRLR");
    expectClear("saves done");
    game.tap("action=saves");
    expectClear("start");
    game.tap("action=playgame");
    // A second of running lets the replay get as far as a kick before it is measured and then
    // skipped.
    game.wait(1);
    expectClear("kick");
    game.tap("action=skip");
    expectClear("results");
}

} // namespace
} // namespace support
