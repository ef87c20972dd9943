// <progress>: a bar that shows a value, from 0 to 100 until its range is set.
#pragma once

#include "engine/Menu2D/MenuControl2D.hpp"
#include "runtime/ui/ProgressBar.hpp"

namespace engine {

class MenuProgress2D : public MenuControl2D {
public:
    enum FillType { TYPE_TEXTURE_3 = 0, TYPE_TEXTURE_9 = 1 };

    explicit MenuProgress2D(rt::Sprite* parent);

    void processXML(const pugi::xml_node& xml) override;
    void create() override;

    [[nodiscard]] double minimum() const { return mProgressBar->minimum(); }
    [[nodiscard]] double maximum() const { return mProgressBar->maximum(); }
    [[nodiscard]] double value() const { return mProgressBar->value(); }
    void setMinimum(double minimum) { mProgressBar->setMinimum(minimum); }
    void setMaximum(double maximum) { mProgressBar->setMaximum(maximum); }
    void setValue(double value) { mProgressBar->setValue(value); }

    /// Never null; it gets its pictures in create().
    const std::shared_ptr<rt::ui::ProgressBar> mProgressBar;

private:
    std::string mAsset;
    std::string mFillAsset;
    int mFillWidth = 10;
    rt::ui::Direction mDirection = rt::ui::Direction::Horizontal;
    FillType mFillType = TYPE_TEXTURE_3;
    rt::Rect mFillRect;
};

} // namespace engine
