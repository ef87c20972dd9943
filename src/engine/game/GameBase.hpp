// A root for a game built on the engine alone: screen metrics, a shield, the player's account, the catalogue of worlds
// and levels, and a hook for advertising rewards.
#pragma once

#include "engine/game/Shield.hpp"
#include "engine/game/UserInfo.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/display/Stage.hpp"
#include "services/PlayerAccount.hpp"

namespace engine {

class GameBase : public rt::Sprite, public rt::Animatable {
public:
    /// The length that the two scales are measured against, and each side of the screen while there is no stage.
    static constexpr int DESIGN_SIZE = 640;

    /// The game sets these.
    inline static rt::Weak<rt::AssetManager> sAssets;
    inline static std::string version;
    inline static rt::Weak<rt::Stage> mStage;

    GameBase() { sInstance = this; }

    /// The one made last; null when there is none.
    [[nodiscard]] static GameBase* instance() { return sInstance.get(); }
    [[nodiscard]] static int gameHeight() { return mStage ? mStage->stageHeight() : DESIGN_SIZE; }
    [[nodiscard]] static int gameWidth() { return mStage ? mStage->stageWidth() : DESIGN_SIZE; }
    [[nodiscard]] static double gameScale() { return static_cast<double>(gameHeight()) / DESIGN_SIZE; }
    [[nodiscard]] static double gameScaleWidth() { return static_cast<double>(gameWidth()) / DESIGN_SIZE; }
    /// Null when the current player is of another class.
    [[nodiscard]] static UserInfo* user();

    [[nodiscard]] virtual rt::TexturePtr getImage(const std::string& /*type*/) const { return nullptr; }
    /// Reads the document "worlds", which names the levels.
    void loadWorlds();
    void loadLevels();

    /// Turns the spinner. A game that wants that puts itself on the clock.
    void advanceTime(double time) override { mShield.turnSpinner(time); }
    /// Null before the first addShield().
    [[nodiscard]] rt::Image* getShield() const { return mShield.picture(); }
    void addShield(const std::string& spinner = {}, rt::Color color = Shield::DEFAULT_COLOR,
                   double alpha = Shield::DEFAULT_ALPHA);
    void removeShield() { mShield.hide(); }

    virtual void rewardUser(const std::string& /*currency*/, double /*reward*/) {}
    /// The code is a video's "kind|granted|amount|currency".
    void rewardUserAdColony(std::string_view code);

    template <std::derived_from<UserInfo> Record = UserInfo>
    void initPlayerAccount(const std::string& appId, const std::string& key) {
        services::PlayerAccount::getInstance().setPlayerClass<Record>();
        services::PlayerAccount::getInstance().init(appId, key, version);
        doRefresh();
    }
    void doRefresh();
    /// Ends a refresh, whether or not it succeeded.
    virtual void playerAccountRefresh();
    [[nodiscard]] virtual bool isLoggedIn() const { return true; }

    bool isRefeshing = false;

private:
    inline static rt::Weak<GameBase> sInstance;

    Shield mShield;
};

} // namespace engine
