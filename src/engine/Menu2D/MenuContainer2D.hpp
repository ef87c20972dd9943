// What screens and groups have in common: they hold elements, and find and fill them by path. A path is a name, or
// names joined by "/" with each looked up inside the one before: "panel1/name". Everything here does nothing when the
// menu file has no such element, or has one of another kind, so callers need no checks.
#pragma once

#include "engine/Menu2D/MenuAsset2D.hpp"
#include "runtime/display/Texture.hpp"

#include <initializer_list>

namespace engine {

class MenuContainer2D : public MenuAsset2D {
public:
    static constexpr double SPINNER_RADIANS_PER_SECOND = 3;
    static constexpr double DISABLED_ALPHA = 0.5;

    using MenuAsset2D::MenuAsset2D;

    /// The container's name table first, then every element in file order, through groups. Null when there is none.
    [[nodiscard]] MenuAsset2D* findAsset(std::string_view name) const;

    template <class T = MenuAsset2D>
    [[nodiscard]] T* find(std::string_view path) const {
        return dynamic_cast<T*>(findPath(path));
    }

    /// Showing a group also brings it in front of its siblings.
    void show(std::string_view path, bool visible = true);
    void hide(std::string_view path) { show(path, false); }
    void hide(std::initializer_list<std::string_view> paths);
    /// The element's own visibility.
    [[nodiscard]] bool isShown(std::string_view path) const;
    /// Opaque and touchable, or dimmed and untouchable.
    void enable(std::string_view path, bool enabled = true);

    /// The text of a text element or a text input, or the label of a button.
    void setText(std::string_view path, std::string_view text);
    [[nodiscard]] std::string textOf(std::string_view path) const;

    /// Shows the texture in an image element at its own size, centred. Without a texture the picture stays.
    void setImage(std::string_view path, rt::TexturePtr texture);
    /// The same, scaled evenly up or down to just fit the box.
    void fitImage(std::string_view path, rt::TexturePtr texture, double width, double height);
    /// The texture of that name in the screen's asset manager; null, and a line in the log, when there is none.
    [[nodiscard]] rt::TexturePtr texture(std::string_view name) const;

    /// Starts the frame animation of a button or an image.
    void playAnimation(std::string_view path, bool loop = true);
    /// Turns the element by one frame's share of a spinner's speed.
    void spin(std::string_view path, double seconds);

    Assets mAssets; ///< in file order
    NamedAssets mNamedAssets;

private:
    [[nodiscard]] MenuAsset2D* findPath(std::string_view path) const;
};

} // namespace engine
