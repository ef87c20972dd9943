// Something that can be bought: a coin pack in the store, or one of the game's own goods.
#pragma once

#include "zarnchallenge/Data/Record.hpp"

namespace zarn {

class Item : public Record {
public:
    using Record::Record;

    [[nodiscard]] std::string type() const { return text("type"); }
    [[nodiscard]] std::string subtype() const { return text("subtype"); }
    [[nodiscard]] bool isCoinPack() const { return type() == "system" && subtype() == "coins"; }
    [[nodiscard]] std::string name() const { return text("name"); }
    [[nodiscard]] std::string description() const { return text("description"); }
    [[nodiscard]] int cost() const { return integer("cost"); }

    /// The store's name and price for a coin pack.
    [[nodiscard]] std::string iapname() const { return text("iapname"); }
    [[nodiscard]] std::string iapcost() const { return text("iapcost"); }
    /// The store knows the product, or the server says that it is on offer anyway.
    [[nodiscard]] bool isActive() const;
    void setIapcost(const std::string& price);
    void setAvailable(bool available);

    /// These come from the item's `data` text.
    [[nodiscard]] std::string image() const;
    [[nodiscard]] int coins() const;
    /// The percentage on a pack's badge; 0 for no badge.
    [[nodiscard]] int bonus() const;

private:
    [[nodiscard]] rt::Json ofData(std::string_view name) const;
};

} // namespace zarn
