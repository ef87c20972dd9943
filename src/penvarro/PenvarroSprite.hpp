// The root of the game's display list. It loads the framework's assets and starts the framework, and from then on is
// the game as the framework sees it: it loads the match's assets, and makes a new match for every visit.
#pragma once

#include "runtime/core/Clock.hpp"
#include "runtime/display/Image.hpp"
#include "zarnchallenge/ZarnChallengeGame.hpp"

namespace rt {
class AssetManager;
}
namespace engine {
class ProgressBar;
}

namespace penvarro {

class PenvarroGame;

class PenvarroSprite : public rt::Sprite, public rt::Animatable, public zarn::ZarnChallengeGame {
public:
    /// Takes over the loading picture and the asset manager, whose queue holds the framework's folders.
    void start(rt::TexturePtr background, std::shared_ptr<rt::AssetManager> assets, int width, int height);
    /// Loads the queue behind a progress bar, then calls startApp.
    void showLoadingBar();
    void startApp();
    void advanceTime(double) override {}

    void loadGame() override;
    [[nodiscard]] double isGameLoaded() const override { return mLoadingProgress; }
    [[nodiscard]] std::shared_ptr<rt::Sprite> showGame() override;
    void endGame() override;
    void skip() override;
    [[nodiscard]] rt::Json getInitialChallengeState(const std::string& user1, const std::string& user2) const override;
    [[nodiscard]] rt::Json getInitialUserState() const override;
    [[nodiscard]] std::optional<zarn::RoundData> getRoundData(bool isLoading) const override;
    void doFakeLogin(const std::string& id = {}, const std::string& name = {}) override;
    void loginComplete() override;
    [[nodiscard]] rt::Bitmap getSmallIcon() const override;
    [[nodiscard]] rt::Bitmap getLargeIcon() const override;
    [[nodiscard]] bool canPlayWith(const zarn::GameData& gameData) const override;
    [[nodiscard]] bool canPlay(const zarn::ChallengeRecord& challenge) const override;
    [[nodiscard]] zarn::ChallengeRecord prepareQuickGame(zarn::ChallengeRecord recording) const override;

    void randomFreindsCallback(const std::string& bytes, int id);

    /// The running match; null between visits.
    std::shared_ptr<PenvarroGame> mGame;
    std::shared_ptr<rt::AssetManager> mAssetManager;

private:
    void onLoadingProgress(double ratio);

    std::shared_ptr<rt::Image> mBackImage;
    std::shared_ptr<engine::ProgressBar> mLoadingProgressBar;
    int mAppWidth = 0;
    int mAppHeight = 0;
    bool mIsLoadingGame = false;
    double mLoadingProgress = 0;
};

} // namespace penvarro
