// <slider>: a value from 0 to 100, at first 50. It sends its action string for every new value.
#pragma once

#include "engine/Menu2D/MenuControl2D.hpp"
#include "runtime/ui/Slider.hpp"

namespace engine {

class MenuSlider2D : public MenuControl2D {
public:
    explicit MenuSlider2D(rt::Sprite* parent);

    void processXML(const pugi::xml_node& xml) override;
    void create() override;

    [[nodiscard]] double minimum() const { return mSlider->minimum(); }
    [[nodiscard]] double maximum() const { return mSlider->maximum(); }
    [[nodiscard]] double value() const { return mSlider->value(); }
    void setMinimum(double minimum) { mSlider->setMinimum(minimum); }
    void setMaximum(double maximum) { mSlider->setMaximum(maximum); }
    void setValue(double value) { mSlider->setValue(value); }

    /// The size of the track picture; 0 without one.
    [[nodiscard]] double width() const override { return mTrackSize.x; }
    [[nodiscard]] double height() const override { return mTrackSize.y; }
    [[nodiscard]] rt::Point ownSize() const override { return mTrackSize; }

    /// Never null; it gets its pictures in create().
    const std::shared_ptr<rt::ui::Slider> mSlider;

protected:
    void listen() override;

private:
    std::string mAsset;
    std::string mAction;
    std::string mAssetBack;
    rt::Point mTrackSize;
};

} // namespace engine
