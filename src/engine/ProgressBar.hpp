// The start-up bar: a fill ratio from 0 to 1, made of two pictures or drawn from plain shapes.
#pragma once

#include "runtime/display/Image.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/ui/Scale3Image.hpp"

namespace engine {

class ProgressBar : public rt::Sprite {
public:
    /// The fill's first `startFill` and last `endFill` units keep their size. Without a background the bar is empty
    /// until initSize().
    explicit ProgressBar(const rt::TexturePtr& back = nullptr, const rt::TexturePtr& fill = nullptr, int startFill = 1,
                         int endFill = 1);

    /// Draws a bar that was given no pictures.
    void initSize(int width, int height);

    [[nodiscard]] double ratio() const { return mRatio; }
    void setRatio(double ratio);

private:
    int mWidth = 0;
    double mRatio = 0;
    std::shared_ptr<rt::Image> mBackground;
    std::shared_ptr<rt::ui::Scale3Image> mBar;
    std::shared_ptr<rt::Quad> mBarQuad;
};

} // namespace engine
