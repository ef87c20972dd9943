// The root as the framework's game.
#include "penvarro/PenvarroSprite.hpp"

#include "penvarro/GameAssets.hpp"
#include "penvarro/PenvarroGame.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "shootout/GameItems.hpp"
#include "shootout/MatchState.hpp"
#include "zarnchallenge/Data/Reply.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/EmbeddedArt.hpp"
#include "zarnchallenge/Friends.hpp"
#include "zarnchallenge/Menus/FooterHudMenu.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeIAP.hpp"

#include <nlohmann/json.hpp>

namespace penvarro {

namespace {

using shootout::Side;
using zarn::ZarnChallenge;

constexpr const char* TEST_USER_NAME = "Test Player";

/// During a match the footer shows what the match tells it, and there is no going to the shop.
void setFooterFree(bool isFree) {
    // Before a footer exists, neither its flag nor the store button is touched.
    if (const auto& footer = ZarnChallenge::getInstance().mFooterHudMenu) {
        footer->mDoUpdate = isFree;
        zarn::ZarnChallengeIAP::getInstance().updateStoreButton();
    }
}

} // namespace

void PenvarroSprite::loadGame() {
    // The exchange reads the old flag and sets it in one step, so the first call queues the
    // match's assets and later calls return here.
    if (std::exchange(mIsLoadingGame, true))
        return;
    GameAssets::loadGameAssets(*mAssetManager);
    mAssetManager->loadQueue(rt::tied(this, [this](double ratio) { mLoadingProgress = ratio; }));
}

std::shared_ptr<rt::Sprite> PenvarroSprite::showGame() {
    setFooterFree(false);
    // endGame drops the match, so a new visit gets a fresh one; a second showGame without an
    // endGame runs init again on the same object.
    if (!mGame)
        mGame = std::make_shared<PenvarroGame>(mAssetManager.get());
    mGame->init();
    return mGame;
}

void PenvarroSprite::endGame() {
    setFooterFree(true);
    // The footer is freed before this check, so it is released even when no match was made.
    if (!mGame)
        return;
    mGame->end();
    // mGame is already null when the match leaves the display, and the temporary pointer keeps the
    // object alive until the call returns.
    std::exchange(mGame, nullptr)->removeFromParent();
}

void PenvarroSprite::skip() {
    // The copy holds the match for the length of the call, even if skipping leads to endGame,
    // which lets go of mGame.
    if (const auto match = mGame)
        match->skip();
}

rt::Json PenvarroSprite::getInitialChallengeState(const std::string& /*user1*/, const std::string& /*user2*/) const {
    return {{"maxrounds", ZarnChallenge::getInstance().maxRounds()}, {"data", rt::Json::object()}};
}

rt::Json PenvarroSprite::getInitialUserState() const {
    return {{"character", 0}};
}

std::optional<zarn::RoundData> PenvarroSprite::getRoundData(bool /*isLoading*/) const {
    const zarn::ChallengeRecord challenge = ZarnChallenge::getInstance().gameChallengeData();
    if (!rt::json::has(challenge.state(), "data"))
        return std::nullopt;

    const shootout::MatchView match(challenge.state());
    zarn::RoundData table{
        .maxRounds = match.maxRounds(), .score1 = match.score(Side::Player1), .score2 = match.score(Side::Player2)};
    // Only resolved rounds get a row: with a maximum of 3 and 1 resolved, the table has a single
    // row while maxRounds still says 3.
    for (int round = 0; round < match.resolvedRounds(); ++round)
        table.rounds.push_back({match.points(Side::Player1, round), match.points(Side::Player2, round)});
    return table;
}

void PenvarroSprite::doFakeLogin(const std::string& id, const std::string& name) {
    zarn::UserInfo& user = ZarnChallenge::getInstance().mUser();
    // Each argument falls back on its own, so an id without a name keeps the id and is called Test
    // Player.
    user.standIn(id.empty() ? std::string(zarn::FriendInfo::TEST_USER_ID) : id, name.empty() ? TEST_USER_NAME : name);
    zarn::Friends::getInstance().addUser(user);
}

void PenvarroSprite::loginComplete() {
    zarn::Server::randomFriends(rt::tied(this, &PenvarroSprite::randomFreindsCallback));
}

void PenvarroSprite::randomFreindsCallback(const std::string& bytes, int /*id*/) {
    const zarn::Reply reply(bytes);
    if (!reply.ok())
        return;
    for (const zarn::PlayerRef& player : reply.randomFriends())
        zarn::Friends::getInstance().getFriend(player.id, player.deviceid, player.name, true, true);
}

rt::Bitmap PenvarroSprite::getSmallIcon() const {
    return zarn::embeddedBitmap("icon_small");
}

rt::Bitmap PenvarroSprite::getLargeIcon() const {
    return zarn::embeddedBitmap("icon_large");
}

bool PenvarroSprite::canPlayWith(const zarn::GameData& gameData) const {
    // A look with an unknown team is given country 0, so at least one country has to exist.
    return !shootout::GameItems(gameData.json()).getCountries().empty();
}

bool PenvarroSprite::canPlay(const zarn::ChallengeRecord& challenge) const {
    const shootout::MatchView match(challenge.state());
    // The two kinds of match have separate checks, so mIsQuickGame must be right before this is
    // asked.
    return ZarnChallenge::getInstance().mIsQuickGame ? match.isWellFormedQuickGame() : match.isWellFormed();
}

zarn::ChallengeRecord PenvarroSprite::prepareQuickGame(zarn::ChallengeRecord recording) const {
    shootout::MatchState(recording.editState()).startQuickGame();
    return recording;
}

} // namespace penvarro
