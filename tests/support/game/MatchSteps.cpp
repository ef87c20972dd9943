/*
 * Turns short pick strings into taps and reads the score back from what is on the screen.
 * playTurn() runs pickShots() and then pickDives(), and each letter goes through columnOf() to a
 * column. A shot takes two taps, one for the place and one in stopBar() to stop the moving ball.
 * Most helpers have to start on the right panel, since a tap on something that is not showing ends
 * the test.
 */
#include "support/game/MatchSteps.hpp"

#include "engine/Menu2D/MenuImage2D.hpp"
#include "support/game/Fixtures.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>

namespace support {

namespace {

constexpr int MAX_BROWSING_STEPS = 20;

// L, C and R in either case give 0, 1 and 2. pickDives() casts that to a Dive, so the enum has to
// keep this order. Any other letter gives -1.
int columnOf(char letter) {
    return static_cast<int>(std::string_view("LCR").find(static_cast<char>(std::toupper(letter))));
}

} // namespace

// An L as kick 0 gives x = -190 - 24 = -214 and y = -72; an R as kick 3 gives x = 190 + 24 = 214
// and y = 36.
shootout::Shot pointOf(char aim, std::size_t kick) {
    // Staggered, so that no tap lands on an earlier marker.
    return {(columnOf(aim) - 1) * 190 + (kick % 2 == 0 ? -24 : 24), -72 + 36 * static_cast<int>(kick)};
}

rt::Point onScreen(GameDriver& game, shootout::Shot point) {
    const rt::DisplayObject* targets = game.find("shots/targets");
    // Moves a quarter away from zero: 24 becomes 24.25 and -24 becomes -24.25. A small error on
    // the way to the screen and back then still truncates to the intended whole number.
    const auto clearOfRounding = [](int value) { return value + std::copysign(0.25, value); };
    return targets ? targets->localToGlobal({clearOfRounding(point.x), clearOfRounding(point.y)}) : rt::Point();
}

void enterMatch(GameDriver& game, const std::string& card) {
    openChallenge(game, card);
    game.tap("playButton");
}

void closeHint(GameDriver& game) {
    if (game.shows("action=closetutorial"))
        game.tap("action=closetutorial");
}

void browseTo(GameDriver& game, const std::string& name) {
    const std::string title = game.shows("equipment") ? "equipment/name" : "country/country";
    for (int step = 0; step < MAX_BROWSING_STEPS && game.text(title) != name; ++step)
        game.tap("action=right");
    EXPECT_EQ(game.text(title), name);
}

void customise(GameDriver& game, const std::string& team, const std::vector<std::string>& items) {
    if (game.shows("action=endChallenge"))
        game.tap("action=endChallenge");
    game.tap("action=tutorial");
    closeHint(game);
    game.tap("action=character");
    closeHint(game);
    browseTo(game, team);
    game.tap("action=country");
    closeHint(game);
    for (const std::string& item : items) {
        browseTo(game, item);
        game.tap("action=buy");
    }
    game.tap("action=equipment");
}

void stopBar(GameDriver& game, bool miss) {
    // With no patience this fails at once unless the ball is showing, so the result of find()
    // below can be dereferenced.
    game.waitFor("powerbar/ball", 0);
    const rt::DisplayObject& ball = *game.find("powerbar/ball");
    game.waitUntil([&] { return miss ? std::abs(ball.x()) > 160 : std::abs(ball.x()) < 25; }, "the ball", 5);
    game.tap("action=shoot");
    game.wait(1);
}

void pickShots(GameDriver& game, const std::string& shots) {
    closeHint(game);
    for (std::size_t kick = 0; kick < shots.size(); ++kick) {
        game.tapAt(onScreen(game, pointOf(shots[kick], kick)));
        stopBar(game, std::islower(shots[kick]) != 0);
    }
}

void pickDives(GameDriver& game, const std::string& dives) {
    closeHint(game);
    for (const char dive : dives)
        game.tap(fmt::format("action=pick:{}", shootout::diveName(static_cast<shootout::Dive>(columnOf(dive)))));
}

void playTurn(GameDriver& game, const Picks& picks) {
    pickShots(game, picks.shots);
    game.tap("action=shots");
    pickDives(game, picks.dives);
    game.tap("action=saves");
}

void skipReplay(GameDriver& game) {
    game.tap("action=playgame");
    game.tap("action=skip");
}

std::string marksIn(GameDriver& game, const std::string& player) {
    const rt::TexturePtr ball = game.controller().mAssetManager->getTexture("ball");
    std::string marks;
    for (int round = 1; game.shows(fmt::format("{}/round{}", player, round)); ++round) {
        if (round > 1)
            marks += ' ';
        for (int kick = 1; kick <= 5; ++kick) {
            const std::string mark = fmt::format("{}/round{}/ball{}", player, round, kick);
            // A kick whose mark is not showing adds no letter, so an unfinished round can come out
            // shorter than five.
            if (const auto* image = dynamic_cast<engine::MenuImage2D*>(game.find(mark)))
                marks += image->mImage->texture() == ball ? 'O' : 'X';
        }
    }
    return marks;
}

std::string boardScore(GameDriver& game) {
    return game.text("score/score1") + ":" + game.text("score/score2");
}

} // namespace support
