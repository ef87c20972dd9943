// The base of the UI kit. A control is a box from its origin to the right and down. Changes only mark it invalid; it
// measures and lays itself out once, before the next frame or when validate() is called, and then dispatches
// Event::RESIZE if its size has changed.
#pragma once

#include "runtime/display/Quad.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/ui/Layout.hpp"

#include <optional>

namespace rt::ui {

class Control : public Sprite {
public:
    Control();

    void invalidate();
    /// Lays the control out now, if anything has changed.
    void validate();

    /// The size before scaling: the explicit one where there is one, else the measured one within its limits.
    [[nodiscard]] Point size() const;
    /// The size that the control asked for when it was last validated.
    [[nodiscard]] Point measuredSize() const { return mMeasured; }
    /// These set an explicit size; they do not scale.
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setSize(double width, double height);
    void setMinSize(Point size);
    void setMaxSize(Point size);

    [[nodiscard]] const Padding& padding() const { return mPadding; }
    void setPadding(const Padding& padding);

    /// A disabled control ignores the player.
    [[nodiscard]] bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }

    [[nodiscard]] Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(box()); }
    /// A child, or else the control itself anywhere in its box.
    [[nodiscard]] DisplayObject* hitTest(Point point) override;

    static constexpr double UNLIMITED = 1e9;

protected:
    /// Brings the children up to date, reports the measured size, and arranges the children within size().
    virtual void draw() = 0;
    /// Sets the measured size without making the control invalid.
    void setSizeInternal(Point measured) { mMeasured = measured; }

    [[nodiscard]] Rect box() const { return {0, 0, size().x, size().y}; }
    /// The largest that the control may become.
    [[nodiscard]] Point sizeLimit() const {
        return {mExplicitWidth.value_or(mMaxSize.x), mExplicitHeight.value_or(mMaxSize.y)};
    }
    [[nodiscard]] bool hasExplicitSize() const { return mExplicitWidth && mExplicitHeight; }

    /// Puts another child in the place of one, behind all others. Either may be null.
    void replaceBackmost(std::shared_ptr<Quad>& slot, std::shared_ptr<Quad> next);

    /// Stores the value, and invalidates when it is a new one.
    template <class T>
    bool change(T& field, T value) {
        if (field == value)
            return false;
        field = std::move(value);
        invalidate();
        return true;
    }

private:
    std::optional<double> mExplicitWidth;
    std::optional<double> mExplicitHeight;
    Point mMeasured;
    Point mMinSize;
    Point mMaxSize{UNLIMITED, UNLIMITED};
    Point mReportedSize;
    Padding mPadding;
    bool mEnabled = true;
    bool mInvalid = false;
    bool mDrawing = false;
};

} // namespace rt::ui
