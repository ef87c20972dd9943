// A tint over the whole screen that swallows touches, with a spinner if wanted. Both pictures are made on first use
// and kept. Whatever is added to the host afterwards lies above them.
#pragma once

#include "runtime/display/Image.hpp"
#include "runtime/display/Sprite.hpp"

namespace engine {

class Shield {
public:
    static constexpr rt::Color DEFAULT_COLOR = 0x888888;
    static constexpr double DEFAULT_ALPHA = 0.75;

    /// Puts the tint in front of the host's children. It covers twice a screen of that size.
    void show(rt::Sprite& host, rt::Point screen, rt::Color color, double alpha);
    /// Puts the spinner on the tint that is showing. It keeps the first texture that it is given; without one it shows
    /// no spinner.
    void showSpinner(rt::TexturePtr texture);
    void hide();
    void turnSpinner(double seconds);

    /// Null until first shown.
    [[nodiscard]] rt::Image* picture() const { return mPicture.get(); }
    [[nodiscard]] rt::Image* spinner() const { return mSpinner.get(); }

private:
    std::shared_ptr<rt::Image> mPicture;
    std::shared_ptr<rt::Image> mSpinner;
    rt::Point mCentre;
};

} // namespace engine
