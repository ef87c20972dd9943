// A row of the shop's list. It hosts one tile for as long as it lives, and has it show whichever pack it is handed.
#pragma once

#include "runtime/ui/ListItemRenderer.hpp"
#include "zarnchallenge/Menus/subitems/ShopItem.hpp"

namespace zarn {

struct ShopRow : rt::ui::ListItem {
    explicit ShopRow(Item pack) : item(std::move(pack)) {}

    Item item;
};

class ShopListRenderer : public rt::ui::ListItemRenderer {
public:
    ShopListRenderer();

    void setOwner(rt::ui::List* owner) override;

protected:
    void commitData() override;
    void autoSizeIfNeeded() override;
    void layoutChildren() override;

private:
    std::shared_ptr<ShopItem> mInfoBox;
};

} // namespace zarn
