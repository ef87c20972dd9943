// Looks an element's pictures and fonts up in its screen's asset manager. The empty name gives nothing; so does one
// that the asset manager lacks, and that costs a line in the log.
#pragma once

#include "runtime/assets/AssetManager.hpp"
#include "runtime/ui/Label.hpp"
#include "runtime/ui/Skin.hpp"

namespace engine {

class MenuAsset2D;

class MenuArt {
public:
    /// A screen looks in its own asset manager.
    explicit MenuArt(const MenuAsset2D& element);

    /// Null when the screen has none.
    [[nodiscard]] rt::AssetManager* assets() const { return mAssets; }

    [[nodiscard]] rt::TexturePtr texture(std::string_view name) const;
    [[nodiscard]] rt::ui::Skin picture(std::string_view name) const;
    [[nodiscard]] rt::ui::Skin nineSlice(std::string_view name, const rt::Rect& grid) const;
    /// A horizontal one; the regions are the first cap and the middle.
    [[nodiscard]] rt::ui::Skin threeSlice(std::string_view name, rt::Point regions) const;
    /// A clip of every texture whose name begins with the prefix, standing at its first frame.
    [[nodiscard]] rt::ui::Skin animation(std::string_view prefix, double framesPerSecond) const;

    /// In the element's colour; without the font, in the system's.
    [[nodiscard]] rt::ui::LabelStyle labelStyle(std::string_view fontName, double size) const;
    /// The same, centred and without kerning.
    [[nodiscard]] rt::ui::LabelStyle buttonLabelStyle(std::string_view fontName, double size) const;

private:
    rt::AssetManager* mAssets = nullptr;
    rt::Color mColor;
};

/// These do nothing to a picture that is not a clip.
void playClip(const rt::ui::Skin& picture, bool loop);
void stopClip(const rt::ui::Skin& picture);

} // namespace engine
