/*
 * Finds textures, animations and fonts by name through the asset manager of an element's screen,
 * and wraps them as skins and label styles. A picture that is not found yields a null skin, which
 * callers have to expect. An animation is handed out stopped; playClip and stopClip then start and
 * end it.
 */
#include "engine/Menu2D/MenuArt.hpp"

#include "engine/Menu2D/MenuBase2D.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/ui/Scale3Image.hpp"

#include <algorithm>

namespace engine {

namespace {

void reportMissing(std::string_view kind, std::string_view name) {
    // An empty name means that no art was asked for, so it is not worth a warning.
    if (!name.empty())
        rt::log::warning("Menu: there is no {} \"{}\"", kind, name);
}

} // namespace

MenuArt::MenuArt(const MenuAsset2D& element) : mColor(element.mColor) {
    const auto* screen = dynamic_cast<const MenuBase2D*>(&element);
    // The element may be a screen itself, so that is tried before its parent menu. Only the
    // manager's plain pointer is taken, so the manager has to outlive the use of this object.
    if (screen || (screen = element.parentMenu()))
        mAssets = screen->mAssetManager.get();
}

rt::TexturePtr MenuArt::texture(std::string_view name) const {
    rt::TexturePtr found = mAssets ? mAssets->getTexture(name) : nullptr;
    if (!found)
        reportMissing("texture", name);
    return found;
}

rt::ui::Skin MenuArt::picture(std::string_view name) const {
    const rt::TexturePtr found = texture(name);
    // Each call makes an Image of its own, so two elements that name the same texture do not share
    // one picture.
    return found ? std::make_shared<rt::Image>(found) : nullptr;
}

rt::ui::Skin MenuArt::nineSlice(std::string_view name, const rt::Rect& grid) const {
    const rt::TexturePtr found = texture(name);
    return found ? std::make_shared<rt::ui::Scale9Image>(found, grid) : nullptr;
}

rt::ui::Skin MenuArt::threeSlice(std::string_view name, rt::Point regions) const {
    const rt::TexturePtr found = texture(name);
    return found ? std::make_shared<rt::ui::Scale3Image>(found, regions.x, regions.y) : nullptr;
}

rt::ui::Skin MenuArt::animation(std::string_view prefix, double framesPerSecond) const {
    // An empty prefix skips the lookup, and reportMissing then keeps quiet about it.
    auto frames = mAssets && !prefix.empty() ? mAssets->getTextures(prefix) : std::vector<rt::TexturePtr>{};
    if (frames.empty()) {
        reportMissing("animation", prefix);
        return nullptr;
    }
    // A negative rate is raised to 0.
    auto clip = std::make_shared<rt::MovieClip>(std::move(frames), std::max(0.0, framesPerSecond));
    clip->stop();
    return clip;
}

rt::ui::LabelStyle MenuArt::labelStyle(std::string_view fontName, double size) const {
    rt::ui::LabelStyle style{.font = mAssets ? mAssets->getFont(fontName) : nullptr, .size = size, .color = mColor};
    // Unlike a missing picture, a missing font still gives a usable return value: the style comes
    // back with its size and colour but a null font.
    if (!style.font)
        reportMissing("font", fontName);
    return style;
}

rt::ui::LabelStyle MenuArt::buttonLabelStyle(std::string_view fontName, double size) const {
    // The lookup and its warning stay in labelStyle; only the alignment and kerning differ for
    // buttons.
    rt::ui::LabelStyle style = labelStyle(fontName, size);
    style.align = rt::Align::Center;
    style.kerning = false;
    return style;
}

void playClip(const rt::ui::Skin& picture, bool loop) {
    // The cast gives null both for a null skin and for a still picture, so callers may pass either
    // and nothing happens.
    if (auto* clip = dynamic_cast<rt::MovieClip*>(picture.get())) {
        clip->setLoop(loop);
        clip->play();
        // The clip is entered with the clock as well as started. stopClip undoes both steps, so
        // the two calls belong together.
        rt::Clock::get().add(clip);
    }
}

void stopClip(const rt::ui::Skin& picture) {
    if (auto* clip = dynamic_cast<rt::MovieClip*>(picture.get())) {
        clip->stop();
        rt::Clock::get().remove(clip);
    }
}

} // namespace engine
