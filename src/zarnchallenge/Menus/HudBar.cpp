/*
 * Loads a bar's file and spreads its elements once, at construction; place() then sets the bar's
 * height on the screen.
 */
#include "zarnchallenge/Menus/HudBar.hpp"

#include "zarnchallenge/ZarnChallenge.hpp"

namespace zarn {

namespace {

/// The width that the bars' menu files are laid out for, in design units.
constexpr double LAYOUT_WIDTH = 960;

void spread(const engine::MenuContainer2D& container, double distance) {
    for (const auto& element : container.mAssets) {
        if (const auto* group = dynamic_cast<engine::MenuContainer2D*>(element.get())) {
            spread(*group, distance);
        } else if (element->mAnchor == "l" || element->mAnchor == "r") {
            // Measured from the original place, so a repeated call does not add up.
            element->mPos.x = element->mOrigPos.x + (element->mAnchor == "l" ? -distance : distance);
            element->updatePos();
        }
    }
}

} // namespace

HudBar::HudBar(rt::Sprite* parent, rt::AssetManager* assets, const std::string& file) : ZarnMenu(parent, assets) {
    loadScreen(file);
    // Half of the extra width goes to either side: 1200 design units give (1200 - 960) / 2 = 120.
    spread(*this, (controller().screenWidth() / controller().screenScale() - LAYOUT_WIDTH) / 2);
}

void HudBar::place(double drop) {
    mPos.y = (mOrigPos.y + drop) * controller().screenScale();
    updatePos();
}

} // namespace zarn
