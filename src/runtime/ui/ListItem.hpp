// One row's data. Screens derive their own records from it, and their renderers get them back with dataAs().
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rt::ui {

struct ListItem {
    ListItem() = default;
    explicit ListItem(std::string text) : label(std::move(text)) {}
    virtual ~ListItem() = default;

    std::string label; ///< what the default renderer shows
};

using ListItemPtr = std::shared_ptr<const ListItem>;
using ListItems = std::vector<ListItemPtr>;

} // namespace rt::ui
