// The stadium, and the things that the panels pass among them: two figures, the ball and the effects.
#include "penvarro/Menus/GameHudMenu.hpp"
#include "penvarro/Menus/GameMenu.hpp"
#include "penvarro/PenvarroGame.hpp"
#include "runtime/core/Random.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

namespace penvarro {

namespace {

/// The first player of a set parses it into the cache, where later ones find it by name.
std::shared_ptr<spriter::Spriter> loadSet(const rt::AssetManager& assets, const std::string& set,
                                          std::string_view object, std::string_view atlas) {
    return std::make_shared<spriter::Spriter>(set, set, assets.getObject(object), assets.getTextureAtlas(atlas));
}

// Gives the figure one kit for each country, in the order of the list. The figure ignores touches,
// so it cannot take a press meant for the panel it stands on.
std::unique_ptr<SoccerAvatar> makeFigure(std::string name, const std::string& set,
                                         const std::vector<shootout::GameItem>& countries) {
    std::vector<Kit> kits;
    kits.reserve(countries.size());
    for (const shootout::GameItem& country : countries)
        kits.push_back({country.dir, country.code});

    auto figure = std::make_unique<SoccerAvatar>(std::move(name), set, std::move(kits));
    figure->mAvatar->setTouchable(false);
    return figure;
}

} // namespace

void PenvarroGame::buildScene() {
    const auto stadium = makeChild<rt::Image>(mAssetManager->getTexture("BG_wip_ipad2"));
    stadium->centrePivot();
    stadium->setScale(controller().screenScale());
    stadium->setPosition(controller().screenWidth() / 2, controller().screenHeight() / 2);

    // The returned players are dropped at once; what counts is that both sets are in the cache. It
    // has to happen before makeFigure and act, which name a set without handing over its files.
    loadSet(*mAssetManager, FOOTBALLER.set, "boy", "boy");
    loadSet(*mAssetManager, KICKER.set, "Shoot", "b_boy");
    mPlayer1 = makeFigure("player1", FOOTBALLER.set, getCountries());
    mPlayer2 = makeFigure("player2", FOOTBALLER.set, getCountries());

    mEffects = loadSet(*mAssetManager, "effects", "goal_anim", "goal_anim");
    mEffects->setEntity("MiscAnims");
    mEffects->setTouchable(false);

    mBall = makeBall();
    mBallShadow = std::make_shared<rt::Image>(mAssetManager->getTexture("Ball_shadow"));
    mBallShadow->setPivot(mBallShadow->width() / 2, 0);

    mGameMenu = std::make_shared<GameMenu>(*this, mAssetManager);
    mGameMenu->add();
    mGameHud = std::make_shared<GameHudMenu>(*this, mAssetManager);
    mGameHud->add();
}

std::shared_ptr<rt::Image> PenvarroGame::makeBall() const {
    auto ball = std::make_shared<rt::Image>(mAssetManager->getTexture("ball"));
    ball->setName("ball");
    ball->centrePivot();
    ball->setTouchable(false);
    return ball;
}

// Without a stored player the figure gets a random country and random features. A stored look
// first goes through withKnownTeam, since it comes from saved data and not from the current list
// of countries.
void PenvarroGame::wearOwnLook() {
    if (const rt::Json& stored = controller().userData().player(); rt::json::isNull(stored)) {
        mPlayer1->setCountry(rt::Random::get().below(static_cast<int>(getCountries().size())));
        mPlayer1->randomizePlayer();
    } else {
        mPlayer1->setPlayer(mRecord.withKnownTeam(shootout::Look::fromJson(stored)));
    }
}

// Changes a figure's part in one go: first the set, then the entity within it, then the look, and
// the animation last. The same two figures serve as footballers on the panels and as keeper, so
// callers come through here instead of counting on the figure's last role.
void PenvarroGame::act(SoccerAvatar& figure, Role role, const shootout::Look& look, std::string_view animation) {
    figure.mAvatar->setAnimation(role.set);
    figure.mAvatar->setEntity(role.entity);
    figure.setPlayer(look);
    figure.mAvatar->playAnim(animation, {}, {}, true);
    figure.mAvatar->advanceTime(0); // or this frame would still show the last role
}

// Position and scale are reset because the figure may have been moved or resized where it was last
// used. The clock gets a plain pointer and drives the animation, so takeOffStage has to be called
// when the panel goes. If the menu lacks the group, the figure still joins the clock but is not
// placed.
void PenvarroGame::putOnStage(SoccerAvatar& figure, std::string_view group) {
    figure.mAvatar->setPosition(0, 0);
    figure.mAvatar->setScale(1);
    mGameMenu->place(group, figure.mAvatar);
    rt::Clock::get().add(figure.mAvatar.get());
}

void PenvarroGame::showWithOwnFigure(const std::string& panel, std::string_view animation) {
    mGameMenu->show(panel);
    act(*mPlayer1, FOOTBALLER, mPlayer1->look(), animation);
    putOnStage(*mPlayer1, panel + "/player");
}

void PenvarroGame::hideWithOwnFigure(const std::string& panel) {
    takeOffStage(*mPlayer1->mAvatar);
    mGameMenu->hide(panel);
}

// The figure keeps the look of the entrant afterwards. After the results mPlayer1 thus wears
// Player1's look, whoever sits at the device, and code that reads mPlayer1 as the local player has
// to dress it again first, as hideResults does.
void PenvarroGame::showPlayerFigure(shootout::Side side, std::string_view group, std::string_view animation) {
    SoccerAvatar& figure = side == shootout::Side::Player1 ? *mPlayer1 : *mPlayer2;
    act(figure, FOOTBALLER, mRecord.entrant(side).look, animation);
    putOnStage(figure, numbered(group, side));
}

// The counterpart of putOnStage. It undoes both halves: without the first call the figure would go
// on being animated while out of sight.
void PenvarroGame::takeOffStage(spriter::Spriter& player) {
    rt::Clock::get().remove(&player);
    player.removeFromParent();
}

// Brings the shared figures, the ball and the effects back to a state in which the next panel can
// use them. Timers of the match go first, so that no delayed step of the old scene comes up in the
// new one.
void PenvarroGame::clearPitch() {
    rt::Clock& clock = rt::Clock::get();
    clock.cancelTimers(this);
    for (const auto& player : {mPlayer1->mAvatar, mPlayer2->mAvatar, mEffects}) {
        clock.removeTweens(player.get());
        takeOffStage(*player);
    }
    for (const auto& image : {mBall, mBallShadow}) {
        // A tween still running would go on changing the image after its scale is reset. The scale
        // has to be 1 again because the picker and the replay share this one ball.
        clock.removeTweens(image.get());
        image->setScale(1);
        image->removeFromParent();
    }
}

} // namespace penvarro
