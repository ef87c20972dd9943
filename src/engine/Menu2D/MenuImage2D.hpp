// <image>: a plain, animated, sliced or tiled picture, centred on the element's origin. It takes no touches.
#pragma once

#include "engine/Menu2D/MenuAsset2D.hpp"
#include "engine/Menu2D/SlicedPicture.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/ui/Skin.hpp"

#include <optional>

namespace engine {

class MenuImage2D : public MenuAsset2D {
public:
    using MenuAsset2D::MenuAsset2D;

    void processXML(const pugi::xml_node& xml) override;
    void create() override;

    /// These run and stop a frame animation.
    void play(bool loop = true);
    void stop();

    void onResize();
    /// These resize the picture and centre it again.
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// Shows the texture, centred: at its own size, or scaled evenly to just fit the box. Null changes nothing. For
    /// the plain kind only; it may be called before create().
    void setTexture(rt::TexturePtr texture, std::optional<rt::Point> box = {});

    /// The picture of the plain and animated kinds; null for the others, and before create().
    std::shared_ptr<rt::Image> mImage;

private:
    void showTexture();

    std::string mAsset;
    rt::ui::Skin mPicture; // of any kind
    SlicedPicture mSlices;
    double mWidth = 0;
    double mHeight = 0;
    int mAnimate = 0;
    int mFPS = 30;
    rt::TexturePtr mTexture;
    std::optional<rt::Point> mBox;
};

} // namespace engine
