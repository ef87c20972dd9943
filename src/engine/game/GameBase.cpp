/*
 * Ties the game's root object to its catalogue, its shield and the player's account. loadWorlds()
 * has to run before loadLevels(), because loading a world is what registers the levels that then
 * read their own files. A refresh ends in playerAccountRefresh() on success and on failure alike.
 */
#include "engine/game/GameBase.hpp"

#include "engine/Guid.hpp"
#include "engine/game/Levels.hpp"
#include "engine/game/Worlds.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"

namespace engine {

UserInfo* GameBase::user() {
    return services::PlayerAccount::getInstance().currentPlayer<UserInfo>();
}

void GameBase::loadWorlds() {
    Worlds::instance().load(sAssets ? sAssets->getXml("worlds") : nullptr);
}

void GameBase::loadLevels() {
    if (sAssets)
        Levels::instance().load(*sAssets.get());
}

void GameBase::addShield(const std::string& spinner, rt::Color color, double alpha) {
    mShield.show(*this, {static_cast<double>(gameWidth()), static_cast<double>(gameHeight())}, color, alpha);
    if (spinner.empty())
        return;
    rt::TexturePtr texture = sAssets ? sAssets->getTexture(spinner) : nullptr;
    // A missing texture matters only until there is a spinner, since the shield shows its first
    // one again.
    if (!texture && !mShield.spinner())
        rt::log::warning("GameBase: there is no spinner texture \"{}\"", spinner);
    mShield.showSpinner(std::move(texture));
}

void GameBase::rewardUserAdColony(std::string_view code) {
    const std::vector<std::string> fields = rt::split(code, '|');
    // "V4VCReward|true|25|coins" pays 25 coins. The first field is not looked at, and an amount
    // that cannot be parsed pays 0.
    if (fields.size() < 4 || fields[1] != "true" || fields[3] != "coins")
        return;
    rt::log::debug("V4VC Success");
    rewardUser("coins", rt::truncateToInt(rt::parseNumber(fields[2]).value_or(0)));
}

void GameBase::doRefresh() {
    UserInfo* player = user();
    if (!player)
        return;
    // Set before the call, so that an answer that comes at once still leaves the flag cleared.
    isRefeshing = true;
    player->refresh(rt::tied(this,
                             [this] {
                                 rt::log::debug("player refresh");
                                 playerAccountRefresh();
                             }),
                    rt::tied(this, [this](const std::string& message) {
                        rt::log::warning("player refresh error: {}", message);
                        playerAccountRefresh();
                    }));
}

void GameBase::playerAccountRefresh() {
    // A guid that is already there is kept. An override has to call this method or clear the flag
    // itself.
    if (UserInfo* player = user(); player && player->guid().empty()) {
        player->setGuid(Guid::create());
        player->saveQueued();
    }
    isRefeshing = false;
}

} // namespace engine
