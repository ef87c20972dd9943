// The scroll bars that scroll groups, lists and scrolling texts ask for, and the one way their thumbs are made.
#pragma once

#include "runtime/ui/Scroller.hpp"

#include <string>

namespace engine {

class Attributes;
class MenuAsset2D;

/// The plain thumb for an element that names no texture. It is made once, and kept in the asset manager.
struct GeneratedThumb {
    const char* name;
    int width;
    int height;
    rt::Color color = 0;
};

struct ScrollBarStyle {
    /// The lengths of a thumb texture's first cap and middle. A first of 0 is settled by the first bar made.
    struct Regions {
        int first = 0;
        int second = 0;
    };
    static constexpr rt::ui::Padding INSET{.right = 4, .top = 4, .bottom = 4};

    void read(const Attributes& attributes);
    /// Gives the element's scroller a bar for that direction, if bars are wanted.
    void addBar(const MenuAsset2D& element, rt::ui::Scroller& scroller, rt::ui::Direction direction, Regions& regions,
                const GeneratedThumb& fallback, const rt::ui::Padding& padding = INSET) const;

    bool mScrollBar = true;
    bool mScrollBarFixed = true;
    std::string mScrollBarTexture;
    Regions mScrollBarHeight;
    Regions mScrollBarWidth;
};

} // namespace engine
