#include "engine/Menu2D/MenuPickerList2D.hpp"

#include "engine/Menu2D/Attributes.hpp"
#include "engine/Menu2D/MenuArt.hpp"
#include "engine/game/GameBase.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/ui/DefaultListItemRenderer.hpp"
#include "runtime/ui/Scale9Image.hpp"

namespace engine {

namespace {

constexpr rt::ui::Padding LIST_PADDING{.top = 3, .bottom = 3};
constexpr rt::ui::Padding ITEM_PADDING = rt::ui::Padding::all(12);

} // namespace

void MenuPickerList2D::processXML(const pugi::xml_node& xml) {
    MenuShownControl2D::processXML(xml);
    const Attributes attributes(xml);
    attributes.readAssetName("asset", mAsset);
    attributes.readGrid("slice9", m9SliceRect);
    attributes.read("items", mItems);
    attributes.read("label", mLabel);
    attributes.readSize(mWidth, mHeight);
    attributes.read("dropheight", mDropHeight);
    attributes.readFont(mFontName, mSize);
    attributes.read("action", mAction);
}

void MenuPickerList2D::create() {
    MenuShownControl2D::create();
    const MenuArt art(*this);
    const rt::TexturePtr texture = art.texture(mAsset);
    const rt::ui::LabelStyle style = art.buttonLabelStyle(mFontName, mSize);

    mPickerList = std::make_shared<rt::ui::PickerList>();
    mPickerList->setPrompt(mLabel);
    mPickerList->button().setDefaultSkin(makeSkin(texture, rt::ui::PLAIN_ACCENT));
    mPickerList->button().setSize(mWidth, mHeight);
    mPickerList->button().setLabelStyle(style);
    dressList(texture, style);
    addData(mItems.empty() ? std::vector<std::string>{} : rt::split(mItems, ','));

    adopt(mPickerList);
}

rt::ui::Skin MenuPickerList2D::makeSkin(const rt::TexturePtr& texture, rt::Color plain) const {
    return texture ? std::make_shared<rt::ui::Scale9Image>(texture, m9SliceRect) : rt::ui::plainSkin({}, plain);
}

void MenuPickerList2D::dressList(const rt::TexturePtr& texture, const rt::ui::LabelStyle& style) {
    rt::ui::List& list = mPickerList->list();
    list.setBackgroundSkin(makeSkin(texture, rt::ui::PLAIN_PANEL));
    list.setPadding(LIST_PADDING);
    list.setMaxSize({mWidth, mDropHeight});
    list.setScale(GameBase::gameScale());
    list.setTypicalItem(std::make_shared<rt::ui::ListItem>("Item 1000"));
    list.setItemRendererFactory(
        [style] { return std::make_shared<rt::ui::DefaultListItemRenderer>(nullptr, style, ITEM_PADDING); });
}

void MenuPickerList2D::addData(std::vector<std::string> data) {
    mItemList = std::move(data);
    if (!mPickerList)
        return;
    rt::ui::ListItems items;
    for (const std::string& text : mItemList)
        items.push_back(std::make_shared<rt::ui::ListItem>(text));
    mPickerList->setDataProvider(std::move(items));
}

void MenuPickerList2D::setSelected(int index) {
    if (mPickerList)
        mPickerList->setSelectedIndex(index);
}

void MenuPickerList2D::listen() {
    MenuShownControl2D::listen();
    mPickerList->addEventListener(rt::Event::CHANGE, this, [this](rt::Event& event) {
        if (!mAction.empty())
            sendAction(mAction, event);
    });
}

} // namespace engine
