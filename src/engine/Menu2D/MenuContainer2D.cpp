#include "engine/Menu2D/MenuContainer2D.hpp"

#include "engine/Menu2D/MenuArt.hpp"
#include "engine/Menu2D/MenuButton2D.hpp"
#include "engine/Menu2D/MenuImage2D.hpp"
#include "engine/Menu2D/MenuText2D.hpp"
#include "engine/Menu2D/MenuTextInput2D.hpp"

namespace engine {

MenuAsset2D* MenuContainer2D::findAsset(std::string_view name) const {
    return findAssetElement(name, mAssets, mNamedAssets);
}

MenuAsset2D* MenuContainer2D::findPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    MenuAsset2D* found = path.empty() ? nullptr : findAsset(path.substr(0, slash));
    if (slash == std::string_view::npos)
        return found;
    const auto* container = dynamic_cast<const MenuContainer2D*>(found);
    return container ? container->findPath(path.substr(slash + 1)) : nullptr;
}

void MenuContainer2D::show(std::string_view path, bool visible) {
    if (MenuAsset2D* element = find(path))
        element->setVisible(visible);
}

void MenuContainer2D::hide(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths)
        hide(path);
}

bool MenuContainer2D::isShown(std::string_view path) const {
    const MenuAsset2D* element = find(path);
    return element && element->visible();
}

void MenuContainer2D::enable(std::string_view path, bool enabled) {
    if (MenuAsset2D* element = find(path)) {
        element->setAlpha(enabled ? 1 : DISABLED_ALPHA);
        element->setTouchable(enabled);
    }
}

void MenuContainer2D::setText(std::string_view path, std::string_view text) {
    MenuAsset2D* element = find(path);
    if (auto* label = dynamic_cast<MenuText2D*>(element))
        label->setText(text);
    else if (auto* input = dynamic_cast<MenuTextInput2D*>(element))
        input->setText(text);
    else if (auto* button = dynamic_cast<MenuButton2D*>(element))
        button->setLabel(text);
}

std::string MenuContainer2D::textOf(std::string_view path) const {
    const MenuAsset2D* element = find(path);
    if (const auto* label = dynamic_cast<const MenuText2D*>(element))
        return label->text();
    if (const auto* input = dynamic_cast<const MenuTextInput2D*>(element))
        return input->text();
    const auto* button = dynamic_cast<const MenuButton2D*>(element);
    return button ? button->label() : "";
}

void MenuContainer2D::setImage(std::string_view path, rt::TexturePtr texture) {
    if (auto* image = find<MenuImage2D>(path))
        image->setTexture(std::move(texture));
}

void MenuContainer2D::fitImage(std::string_view path, rt::TexturePtr texture, double width, double height) {
    if (auto* image = find<MenuImage2D>(path))
        image->setTexture(std::move(texture), rt::Point{width, height});
}

rt::TexturePtr MenuContainer2D::texture(std::string_view name) const {
    return MenuArt(*this).texture(name);
}

void MenuContainer2D::playAnimation(std::string_view path, bool loop) {
    if (auto* button = find<MenuButton2D>(path))
        button->play(loop);
    else if (auto* image = find<MenuImage2D>(path))
        image->play(loop);
}

void MenuContainer2D::spin(std::string_view path, double seconds) {
    if (MenuAsset2D* element = find(path))
        element->setRotation(element->rotation() + seconds * SPINNER_RADIANS_PER_SECOND);
}

} // namespace engine
