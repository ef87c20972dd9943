// The one seam between the challenge framework and the game plugged into it.
//
// A visit to a challenge goes: getInitialChallengeState (a new challenge only), the two checks, getRoundData, loadGame,
// isGameLoaded every frame until it gives 1, showGame, any number of skips, endGame, and getRoundData again.
#pragma once

#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Sprite.hpp"
#include "zarnchallenge/Data/ChallengeRecord.hpp"
#include "zarnchallenge/Data/GameData.hpp"
#include "zarnchallenge/Data/RoundData.hpp"

namespace zarn {

class ZarnChallengeGame {
public:
    /// Starts loading what a match needs, unless that has begun.
    virtual void loadGame() = 0;
    /// From 0 to 1.
    [[nodiscard]] virtual double isGameLoaded() const = 0;
    /// A match that is ready to run on the controller's gameChallengeData.
    [[nodiscard]] virtual std::shared_ptr<rt::Sprite> showGame() = 0;
    /// Stops the match and takes it off the display list.
    virtual void endGame() = 0;
    virtual void skip() = 0;

    [[nodiscard]] virtual rt::Json getInitialChallengeState(const std::string& user1,
                                                            const std::string& user2) const = 0;
    [[nodiscard]] virtual rt::Json getInitialUserState() const = 0;
    /// Nothing leaves the score table empty.
    [[nodiscard]] virtual std::optional<RoundData> getRoundData(bool isLoading) const = 0;

    /// Sets up a local user where there is no social network. The game chooses what is left empty.
    virtual void doFakeLogin(const std::string& id = {}, const std::string& name = {}) = 0;
    /// Once for each login.
    virtual void loginComplete() = 0;

    /// Of any size: they picture the test user.
    [[nodiscard]] virtual rt::Bitmap getSmallIcon() const = 0;
    [[nodiscard]] virtual rt::Bitmap getLargeIcon() const = 0;

    /// Whether what the server sent is fit for a match. Only the game can tell.
    [[nodiscard]] virtual bool canPlayWith(const GameData& gameData) const = 0;
    [[nodiscard]] virtual bool canPlay(const ChallengeRecord& challenge) const = 0;
    /// What a quick game plays of a recorded match: the recording as the local player's visit begins it. The
    /// framework checks and keeps this in place of the recording.
    [[nodiscard]] virtual ChallengeRecord prepareQuickGame(ChallengeRecord recording) const = 0;

protected:
    ~ZarnChallengeGame() = default;
};

} // namespace zarn
