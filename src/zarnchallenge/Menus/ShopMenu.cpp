/*
 * Offers the coin packs in a list, or an error that goes away after a moment. The packs are
 * fetched once in add, and that one copy decides on the shield, the visible group and the rows, so
 * these cannot disagree. While the shop is open, advanceTime turns the shield's spinner and keeps
 * the balance current.
 */
#include "zarnchallenge/Menus/ShopMenu.hpp"

#include "engine/Menu2D/MenuList2D.hpp"
#include "engine/Utils.hpp"
#include "zarnchallenge/Menus/listRenderers/ShopListRenderer.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeAds.hpp"
#include "zarnchallenge/ZarnChallengeIAP.hpp"

namespace zarn {
namespace {

constexpr double EMPTY_SHOP_SECONDS = 2;

} // namespace

ShopMenu::ShopMenu(rt::Sprite* parent, rt::AssetManager* assets) : ZarnMenu(parent, assets) {
    loadScreen("ShopMenu");
    onAction("exit", [] {});
}

void ShopMenu::add() {
    const std::vector<Item> packs = ZarnChallengeIAP::getInstance().getActvieStoreItems();
    if (!packs.empty())
        controller().addShield();
    ZarnMenu::add();

    hide("loading");
    show("shop", !packs.empty());
    show("error", packs.empty());
    fillList(packs);
    // The timer calls the controller and not this menu, so the shop closes by the controller's own
    // way.
    if (packs.empty())
        rt::Clock::get().after(EMPTY_SHOP_SECONDS, &controller(), &ZarnChallenge::hideShop);
}

void ShopMenu::remove() {
    controller().removeShield();
    ZarnMenu::remove();
    ZarnChallengeAds::getInstance().showChartBoostInterstitial("shop");
}

void ShopMenu::advanceTime(double seconds) {
    controller().mShield.turnSpinner(seconds);
    // The footer's own count lies under the shield.
    setText("balance", engine::Utils::convertThousands(controller().userData().coins()));
}

void ShopMenu::fillList(const std::vector<Item>& packs) {
    // A menu file without this list leaves nothing to fill.
    auto* const list = find<engine::MenuList2D>("shop/list");
    if (!list || !list->mList)
        return;

    const double scale = controller().screenScale();
    prepareList(*list, [] { return std::make_shared<ShopListRenderer>(); });
    // Screen sizes are divided by the scale because the menu is itself scaled up. A screen 1920
    // high at scale 2 has 960 units, less 260 for the bars, which leaves 700.
    list->setContainerHeight(controller().screenHeight() / scale - ROOM_FOR_BARS);
    // A row that is shorter than a wide screen stands in its middle.
    if (list->mList->layout().direction == rt::ui::Direction::Horizontal && !packs.empty()) {
        // Each pack counts with one gap. If a pack were 200 wide with a gap of 10, three would
        // need 630 and narrow a list 1280 wide to that, while ten would need 2100 and leave it at
        // 1280. This has to follow prepareList, which sets the full width.
        const double row = (ShopItem::SIZE.x + list->mList->layout().gap) * static_cast<double>(packs.size());
        list->setContainerWidth(std::min(controller().screenWidth() / scale, row));
    }

    rt::ui::ListItems rows;
    for (const Item& pack : packs)
        rows.push_back(std::make_shared<ShopRow>(pack));
    list->addData(std::move(rows));
}

} // namespace zarn
