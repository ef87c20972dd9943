/*
 * Reads and edits an item's record, whose data field is JSON in text form and is parsed anew on
 * each lookup.
 */
#include "zarnchallenge/Data/Item.hpp"

#include <nlohmann/json.hpp>

namespace zarn {

bool Item::isActive() const {
    // Either flag is enough, so setAvailable(false) does not switch off an item whose mAvailable
    // is true.
    return rt::json::toBool(member("available")) || rt::json::toBool(member("mAvailable"));
}

void Item::setIapcost(const std::string& price) {
    edit("iapcost") = price;
}

void Item::setAvailable(bool available) {
    edit("available") = available;
}

std::string Item::image() const {
    return rt::json::toText(ofData("image"));
}

int Item::coins() const {
    return rt::json::toInt(ofData("coins"));
}

int Item::bonus() const {
    return rt::json::toInt(ofData("bonus"));
}

// Returns by value because the parsed document is gone once the call ends.
rt::Json Item::ofData(std::string_view name) const {
    const rt::Json data = rt::json::parse(text("data"));
    return rt::json::member(data, name);
}

} // namespace zarn
