// <pickerlist>: a button that drops a list of texts down. Picking another one sends the action string, if there is one.
#pragma once

#include "engine/Menu2D/MenuShownControl2D.hpp"
#include "runtime/ui/PickerList.hpp"

namespace engine {

class MenuPickerList2D : public MenuShownControl2D {
public:
    using MenuShownControl2D::MenuShownControl2D;

    void processXML(const pugi::xml_node& xml) override;
    void create() override;

    /// create() replaces these by the file's own items.
    void addData(std::vector<std::string> data);
    [[nodiscard]] const std::vector<std::string>& getData() const { return mItemList; }

    /// The picked item's index; -1 for none.
    [[nodiscard]] int selected() const { return mPickerList ? mPickerList->selectedIndex() : -1; }
    void setSelected(int index);

    std::shared_ptr<rt::ui::PickerList> mPickerList; ///< null before create()

protected:
    void listen() override;

private:
    [[nodiscard]] rt::ui::Skin makeSkin(const rt::TexturePtr& texture, rt::Color plain) const;
    void dressList(const rt::TexturePtr& texture, const rt::ui::LabelStyle& style);

    std::string mAsset;
    std::string mItems;
    std::string mAction;
    std::string mLabel;
    std::string mFontName;
    double mSize = 24;
    double mWidth = 240;
    double mHeight = 64;
    double mDropHeight = 240;
    std::vector<std::string> mItemList;
    rt::Rect m9SliceRect;
};

} // namespace engine
