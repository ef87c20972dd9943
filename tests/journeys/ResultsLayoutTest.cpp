// The figures on the results panel stand beside the board, never on it: whoever wins, at any window size.
#include "engine/Menu2D/MenuImage2D.hpp"
#include "engine/Menu2D/MenuText2D.hpp"
#include "journeys/Windows.hpp"
#include "runtime/display/QuadBatch.hpp"
#include "shootout/Power.hpp"
#include "support/game/Fixtures.hpp"
#include "support/game/MatchSteps.hpp"
#include "support/game/Selector.hpp"

#include <gmock/gmock.h>

#include <set>

namespace support {
namespace {

using shootout::Side;

/// Every kick of the winner scores and every kick of the loser misses.
shootout::RoundPicks picksOf(bool wins) {
    shootout::RoundPicks picks;
    picks.shots.fill({-200, 0});
    picks.power.fill(wins ? shootout::gradeShot(0).power : shootout::MISSED_POWER);
    picks.saves.fill(wins ? shootout::Dive::Left : shootout::Dive::Right);
    return picks;
}

using Corners = std::array<rt::Point, 4>;

/// Whether the turned quad and the upright rectangle share any area, by separating axes.
bool overlaps(const Corners& quad, const rt::Rect& rect) {
    const Corners box{
        {{rect.x, rect.y}, {rect.right(), rect.y}, {rect.x, rect.bottom()}, {rect.right(), rect.bottom()}}};
    const rt::Point along = quad[1] - quad[0];
    const rt::Point down = quad[2] - quad[0];
    for (const rt::Point axis :
         {rt::Point{1, 0}, rt::Point{0, 1}, rt::Point{-along.y, along.x}, rt::Point{-down.y, down.x}}) {
        const auto span = [&](const Corners& corners) {
            double low = std::numeric_limits<double>::infinity();
            double high = -low;
            for (const rt::Point corner : corners) {
                low = std::min(low, corner.x * axis.x + corner.y * axis.y);
                high = std::max(high, corner.x * axis.x + corner.y * axis.y);
            }
            return std::pair{low, high};
        };
        const auto [quadLow, quadHigh] = span(quad);
        const auto [boxLow, boxHigh] = span(box);
        if (quadHigh <= boxLow || boxHigh <= quadLow)
            return false;
    }
    return true;
}

class ResultsLayout : public testing::TestWithParam<std::tuple<Window, Side>> {
protected:
    ResultsLayout() : game(window().launch()) { game.enterAsGuest("Alice"); }

    static Window window() { return std::get<0>(GetParam()); }
    static Side winner() { return std::get<1>(GetParam()); }

    /// The user picks first; both play every round on the server, and the user watches the last replay.
    void watchTheEnd() {
        RemotePlayer user(game.wire().serverUrl(), "Alice", game.userID());
        RemotePlayer rival(game.wire().serverUrl(), "Bob");
        const std::string id = user.challenge(rival.id());
        for (int round = 0; round < 3; ++round) {
            user.playTurn(id, picksOf(winner() == Side::Player1));
            rival.playTurn(id, picksOf(winner() == Side::Player2));
        }
        pullToRefresh(game);
        enterMatch(game, "active");
        skipReplay(game);
        if (game.shows("action=exit")) // the level-up screen
            game.tap("action=exit");
        game.waitFor("results/next");
    }

    /// The name, flag, country and rows of marks of both players, each by its place in the panel.
    std::vector<std::pair<std::string, rt::Rect>> board() {
        std::vector<std::pair<std::string, rt::Rect>> parts;
        for (const std::string panel : {"results/info1", "results/info2"}) {
            parts.emplace_back(panel + "/name", game.find(panel + "/name")->globalBounds());
            visitShowing(*game.find(panel + "/flag")->parent(), [&](const rt::DisplayObject& part) {
                if (!dynamic_cast<const engine::MenuImage2D*>(&part) && !dynamic_cast<const engine::MenuText2D*>(&part))
                    return;
                const std::string row = part.parent()->name().empty() ? "" : "/" + part.parent()->name();
                parts.emplace_back(panel + row + "/" + (part.name().empty() ? "art" : part.name()),
                                   part.globalBounds());
            });
        }
        return parts;
    }

    /// What of the board any part of a figure lies over, while the figures play their poses for a few seconds.
    std::set<std::string> covered() {
        constexpr double SECONDS = 4;
        constexpr double STEP_SECONDS = 0.1;
        const auto parts = board();
        std::set<std::string> found;
        for (double time = 0; time < SECONDS; time += STEP_SECONDS) {
            for (const char* figure : {"results/player1", "results/player2"}) {
                visitShowing(*game.find(figure), [&](const rt::DisplayObject& object) {
                    const auto* batch = dynamic_cast<const rt::QuadBatch*>(&object);
                    for (std::size_t quad = 0; batch && quad < batch->numQuads(); ++quad)
                        for (const auto& [name, bounds] : parts)
                            if (overlaps(batch->quadUnder(quad, batch->globalTransform()), bounds))
                                found.insert(std::string(figure) + " covers " + name);
                });
            }
            game.wait(STEP_SECONDS);
        }
        return found;
    }

    GameDriver game;
};

std::string caseName(const testing::TestParamInfo<std::tuple<Window, Side>>& info) {
    const auto& [window, winner] = info.param;
    return window.name() + (winner == Side::Player1 ? "_Player1Wins" : "_Player2Wins");
}

INSTANTIATE_TEST_SUITE_P(Windows, ResultsLayout,
                         testing::Combine(testing::ValuesIn(WINDOWS), testing::Values(Side::Player1, Side::Player2)),
                         caseName);

TEST_P(ResultsLayout, TheFiguresCoverNothingOfTheBoard) {
    watchTheEnd();
    EXPECT_EQ(marksIn(game, "results/info" + std::string(winner() == Side::Player1 ? "1" : "2")), "OOOOO OOOOO OOOOO");
    EXPECT_THAT(covered(), testing::IsEmpty());
}

} // namespace
} // namespace support
