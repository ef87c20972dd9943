/*
 * Drives a match against a house player by looking at what shows and tapping what leads on, one
 * small step at a time. intoTheMatch() and onToThePicks() repeat this until their goal shows,
 * calling cope() first in each pass so that panels in the way are dealt with before they choose.
 * playAgainstTheHouse() puts the steps together: it leaves the match after each round, so the next
 * onToThePicks() has to find the way back in. The loops that watch the screen stop after PATIENCE
 * passes, so a stuck screen cannot hang the test.
 */
#include "support/game/HouseMatch.hpp"

#include "support/game/Fixtures.hpp"
#include "zarnchallenge/Data/UserData.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <gtest/gtest.h>

namespace support {

namespace {

constexpr int ROUNDS = 3;
constexpr int PATIENCE = 40;

/// A panel that comes up of its own accord, over the list or the match.
bool isOverlay(zarn::ZarnChallenge::MenuState state) {
    return state == zarn::ZarnChallenge::STATE_LEVELLED || state == zarn::ZarnChallenge::STATE_DAILY;
}

} // namespace

bool inMatch(GameDriver& game) {
    return game.controller().mMenuState == zarn::ZarnChallenge::STATE_GAME;
}

// Returns as soon as nothing is in the way, so calling it on a clear screen costs no game time.
// Exit is tapped only in the overlay states; elsewhere that button is left to the caller, as in
// backToTheList().
void cope(GameDriver& game) {
    for (int attempt = 0; attempt < PATIENCE; ++attempt) {
        if (game.canTap("action=retry"))
            game.tap("action=retry");
        else if (isOverlay(game.controller().mMenuState) && game.canTap("action=exit"))
            game.tap("action=exit");
        else if ((game.shows("error") && !game.canTap("action=error")) || game.shows("loading"))
            game.wait(1);
        else
            return;
    }
}

void intoTheMatch(GameDriver& game, bool once) {
    for (int attempt = 0; attempt < PATIENCE && !inMatch(game); ++attempt) {
        cope(game);
        if (game.canTap("playButton"))
            game.tap("playButton");
        else if (game.canTap("action=error"))
            game.tap("action=error");
        else if (game.canTap("random"))
            game.tap("random");
        else if (game.shows("active") && game.canTap("challenge")) {
            // tap() fails on an element that is off the screen, and the card can lie outside the
            // visible part of the list.
            game.scrollTo("active");
            game.tap("active");
        } else if (game.canTap("challenge")) {
            // No match yet, or the list has not caught up with it.
            if (!once || game.wire().sent("challenge").empty())
                game.tap("challenge");
            else
                pullToRefresh(game);
        } else if (game.canTap("action=back")) {
            game.tap("action=back");
        } else
            game.wait(1);
    }
    ASSERT_TRUE(inMatch(game)) << "never got back into the match";
}

void onToThePicks(GameDriver& game, bool last, bool once) {
    for (int attempt = 0; attempt < PATIENCE; ++attempt) {
        cope(game);
        if (!inMatch(game))
            intoTheMatch(game, once);
        // Checked before any button, so that with last set no tap below leads away from results
        // already showing.
        if (last && game.shows("results/info1"))
            return;
        if (game.canTap("action=tutorial") || game.canTap("action=endChallenge"))
            customise(game);
        else if (game.canTap("action=playgame"))
            skipReplay(game);
        else if (game.canTap("action=endGame"))
            game.tap("action=endGame");
        else if (game.shows("shots/targets"))
            return;
        else
            game.wait(1);
    }
    FAIL() << (last ? "never reached the results" : "never reached the picks");
}

void playRoundAndLeave(GameDriver& game, const Picks& picks) {
    playTurn(game, picks);
    cope(game);
    for (int attempt = 0; attempt < PATIENCE && inMatch(game); ++attempt) {
        cope(game);
        if (game.canTap("action=back"))
            game.tap("action=back");
        else
            game.wait(1);
    }
}

void backToTheList(GameDriver& game) {
    for (int attempt = 0; attempt < PATIENCE && !game.canTap("action=help"); ++attempt) {
        cope(game);
        if (game.canTap("action=endGame"))
            game.tap("action=endGame");
        else if (game.canTap("action=back"))
            game.tap("action=back");
        else if (game.canTap("action=exit"))
            game.tap("action=exit");
        else
            game.wait(1);
    }
}

Outcome playAgainstTheHouse(GameDriver& game) {
    for (int round = 1; round <= ROUNDS; ++round) {
        onToThePicks(game);
        playRoundAndLeave(game);
    }
    // The last round ended outside the match, so this enters it again for the results. If the list
    // lags behind, the default once refreshes it rather than starting a second match.
    onToThePicks(game, true);
    game.wait(2);
    return {marksIn(game, "results/info1"), game.controller().userData().coins(), game.controller().userData().xp()};
}

} // namespace support
