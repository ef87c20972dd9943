#include "zarnchallenge/Menus/FooterHudMenu.hpp"

#include "engine/Menu2D/MenuProgress2D.hpp"
#include "engine/Utils.hpp"
#include "mobile/mobileAdsAppLovin.hpp"
#include "mobile/platform.hpp"
#include "runtime/core/Text.hpp"
#include "zarnchallenge/Data/Reply.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeAds.hpp"
#include "zarnchallenge/ZarnChallengeFacebook.hpp"

namespace zarn {

namespace {

using engine::Utils;

constexpr double COUNT_SECONDS = 0.5;
/// The row of buttons at the bottom of the bar, below the strip, in design units.
constexpr double BUTTON_ROW_HEIGHT = 100;
/// What stays on the screen beside the strip during a match, when it is shown.
constexpr std::array<const char*, 3> BESIDE_STRIP{"freecoins", "moregames", "skip"};

void showBanner(bool shown) {
    mobile::mobileAdsAppLovin::getInstance().showAppLovinBanner(shown);
}

} // namespace

std::string FooterHudMenu::levelIcon(int level) {
    return (level < 10 ? "ico_level_00" : "ico_level_") + std::to_string(std::max(level, 1));
}

FooterHudMenu::FooterHudMenu(rt::Sprite* parent, rt::AssetManager* assets)
    : HudBar(parent, assets, "FrontFooter"), mUserID(Server::mID) {
    onAction("settings", [] { controller().showSettings(); });
    onAction("help", [] { controller().showHelp(); });
    onAction("store", [] { controller().showShop(); });
    onAction("freecoins", [] { ZarnChallengeAds::getInstance().playAdColonyVideo(); });
    onAction("moregames", [] { ZarnChallengeAds::getInstance().showChartBoostMoreGames(); });
    const auto skip = [this] {
        controller().skip();
        showSkip(false);
    };
    onAction("skip", skip, Click::Silent);
}

void FooterHudMenu::add() {
    show("xp/foot");
    place();
    HudBar::add();
    showBanner(true);
    if (const UserData user = controller().userData(); mDoUpdate && user) {
        updateCoins(user.coins());
        runXpTo(user.xp());
    }
}

void FooterHudMenu::remove() {
    HudBar::remove();
    showBanner(false);
}

void FooterHudMenu::advanceTime(double /*seconds*/) {
    setText("xp/cointext", Utils::convertThousands(rt::truncateToInt(mCoinValue)));
    // Showing a group again would take its button from under a finger.
    if (const bool hasUser = static_cast<bool>(controller().userData()); hasUser != isShown("xp"))
        show("xp", hasUser);
    if (isShown("xp") && mLastXpValue != mXpValue)
        drawXpStrip();
}

void FooterHudMenu::showXPBar() {
    hide("xp/foot"); // it joins the tab to the row, which leaves
    place(stripDrop());
    showBanner(false);
}

double FooterHudMenu::stripDrop() const {
    // The strip reaches a little into the row, so the whole row's height would take the strip's bottom below the
    // screen.
    double lowest = -BUTTON_ROW_HEIGHT;
    const auto lower = [&](const rt::Rect& part) { lowest = std::max(lowest, part.bottom()); };
    if (const auto* strip = find<engine::MenuContainer2D>("xp"))
        for (const auto& part : strip->children())
            if (part->visible())
                lower(part->boundsUnder(strip->transform() * part->transform()));
    for (const char* button : BESIDE_STRIP)
        if (const auto* element = find<engine::MenuAsset2D>(button))
            lower(element->bounds());
    return -lowest;
}

void FooterHudMenu::showFreeCoins(bool enabled) {
    show("freecoins", enabled);
    show("moregames", enabled && !mobile::platform::isOnIOS());
}

const std::vector<LevelInfo>& FooterHudMenu::getLevelInfo() const {
    return controller().gameData().levels();
}

void FooterHudMenu::updateCoins(int coins) {
    const double shown = std::int64_t{coins} - mHeldCoins;
    rt::Clock::get().tween(*this, COUNT_SECONDS).field(&FooterHudMenu::mCoinValue, shown);
}

void FooterHudMenu::holdCoins(int coins) {
    mHeldCoins = coins;
    updateCoins(controller().userData().coins());
}

void FooterHudMenu::updateXP(int xp) {
    // After a login as somebody else, the difference in experience has not been earned just now.
    if (std::exchange(mUserID, Server::mID) != Server::mID)
        mFirstCheck = true;
    runXpTo(xp);
}

void FooterHudMenu::coinGainCallback(const std::string& bytes, int /*id*/) {
    if (const Reply reply(bytes); reply.ok()) {
        controller().setUserData(reply);
        updateCoins(controller().userData().coins());
    }
}

void FooterHudMenu::runXpTo(int xp) {
    rt::Clock::get().tween(*this, COUNT_SECONDS).field(&FooterHudMenu::mXpValue, xp);
    if (!getLevelInfo().empty() && (mFirstCheck || xp != mLastXp))
        checkLevel(xp);
}

void FooterHudMenu::checkLevel(int xp) {
    const std::vector<LevelInfo>& levels = getLevelInfo();
    UserInfo& user = controller().mUser();
    const bool isRecount = std::exchange(mFirstCheck, false);
    mLastXp = xp;

    // The level is the number of thresholds reached, so it is also the index of the next.
    const std::size_t before = isRecount ? 0 : std::min(static_cast<std::size_t>(user.level()), levels.size());
    std::size_t level = before;
    while (level < levels.size() && xp >= levels[level].xp)
        ++level;
    user.setLevel(static_cast<int>(level));

    if (auto* bar = find<engine::MenuProgress2D>("xp/xpbar")) {
        // At the top there is nothing left to earn, and the bar is full.
        const bool isTop = level == levels.size();
        bar->setMinimum(level == 0 || isTop ? 0 : levels[level - 1].xp);
        bar->setMaximum(isTop ? xp : levels[level].xp);
    }
    mLastXpValue.reset();

    if (!isRecount && level > before)
        announceLevel(level);
}

void FooterHudMenu::announceLevel(std::size_t level) {
    const std::vector<LevelInfo>& levels = getLevelInfo();
    const LevelInfo reached = levels[level - 1];
    const long long number = level < levels.size() ? levels[level].level : reached.level + 1LL;

    controller().showLevelledUp();
    ZarnChallengeFacebook::getInstance().facebookOpenGraph("me/penvarro:gain", "level",
                                                           "level&level=" + std::to_string(number));
    controller().mUser().saveQueued();
    if (reached.coins)
        Server::gainCoins(*reached.coins, rt::tied(this, &FooterHudMenu::coinGainCallback));
}

void FooterHudMenu::drawXpStrip() {
    mLastXpValue = mXpValue;
    if (auto* bar = find<engine::MenuProgress2D>("xp/xpbar")) {
        bar->setValue(mXpValue);
        setText("xp/xptext",
                Utils::convertThousands(rt::truncateToInt(mXpValue)) + "/" + Utils::convertThousands(bar->maximum()));
    }
    setImage("xp/icon", texture(levelIcon(controller().mUser().level())));
}

} // namespace zarn
