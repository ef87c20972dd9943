/*
 * Makes a menu element from a tag's name by way of a table that pairs names with factory
 * functions. makeElement walks the table and calls the function beside the matching name. A
 * further kind of element needs its header included above and a row in TAGS.
 */
#include "engine/Menu2D/ElementTags.hpp"

#include "engine/Menu2D/MenuButton2D.hpp"
#include "engine/Menu2D/MenuCheck2D.hpp"
#include "engine/Menu2D/MenuImage2D.hpp"
#include "engine/Menu2D/MenuList2D.hpp"
#include "engine/Menu2D/MenuPickerList2D.hpp"
#include "engine/Menu2D/MenuProgress2D.hpp"
#include "engine/Menu2D/MenuRadio2D.hpp"
#include "engine/Menu2D/MenuRadioGroup2D.hpp"
#include "engine/Menu2D/MenuScrollGroup2D.hpp"
#include "engine/Menu2D/MenuScrollText2D.hpp"
#include "engine/Menu2D/MenuSlider2D.hpp"
#include "engine/Menu2D/MenuText2D.hpp"
#include "engine/Menu2D/MenuTextInput2D.hpp"
#include "engine/Menu2D/MenuToggleButton2D.hpp"
#include "engine/Menu2D/MenuToggleSwitch2D.hpp"

namespace engine {

namespace {

// Each instance is a plain function of the same signature, whatever the class, so the table can
// hold pointers to them. The class must derive from MenuAsset2D and be constructible from the
// owner's pointer, or the row does not compile.
template <class Element>
std::shared_ptr<MenuAsset2D> make(MenuAsset2D* owner) {
    return std::make_shared<Element>(owner);
}

struct Tag {
    std::string_view name;
    // A bare function pointer, unlike a std::function, lets the table be constexpr.
    std::shared_ptr<MenuAsset2D> (*make)(MenuAsset2D* owner);
};

constexpr Tag TAGS[] = {
    {"image", make<MenuImage2D>},
    {"text", make<MenuText2D>},
    {"button", make<MenuButton2D>},
    {"group", make<MenuGroup2D>},
    {"scrollgroup", make<MenuScrollGroup2D>},
    {"list", make<MenuList2D>},
    {"progress", make<MenuProgress2D>},
    {"check", make<MenuCheck2D>},
    {"textinput", make<MenuTextInput2D>},
    {"togglebutton", make<MenuToggleButton2D>},
    {"toggle", make<MenuToggleSwitch2D>},
    {"radio", make<MenuRadio2D>},
    {"radiogroup", make<MenuRadioGroup2D>},
    {"slider", make<MenuSlider2D>},
    {"pickerlist", make<MenuPickerList2D>},
    {"scrolltext", make<MenuScrollText2D>},
};

} // namespace

std::shared_ptr<MenuAsset2D> makeElement(std::string_view tag, MenuAsset2D* owner) {
    // Names are compared whole and with their case, so "Button" matches nothing. No two rows share
    // a name, so their order does not affect the result.
    for (const Tag& each : TAGS)
        if (each.name == tag)
            return each.make(owner);
    return nullptr;
}

} // namespace engine
