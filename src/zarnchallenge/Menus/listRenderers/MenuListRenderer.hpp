// A list row that hosts one card, and has it show whichever CardItem the list hands to the row.
#pragma once

#include "runtime/ui/ListItemRenderer.hpp"
#include "zarnchallenge/Menus/subitems/ChallengeInfoInterface.hpp"

namespace zarn {

class MenuListRenderer : public rt::ui::ListItemRenderer {
public:
    MenuListRenderer();

    void setOwner(rt::ui::List* owner) override;

protected:
    void commitData() override;
    void autoSizeIfNeeded() override;
    void layoutChildren() override;

private:
    [[nodiscard]] std::string_view type() const;

    std::shared_ptr<ChallengeInfoInterface> mInfoBox;
};

} // namespace zarn
