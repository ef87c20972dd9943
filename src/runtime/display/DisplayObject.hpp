// Anything on the display list: it has a place in its parent, can be drawn, and can be touched.
// Display objects live in shared_ptrs, and a parent keeps its children alive.
#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/Geometry.hpp"

#include <string>

namespace rt {

class DrawList;
class Sprite;
class Stage;
struct RenderState;

class DisplayObject : public EventDispatcher {
public:
    [[nodiscard]] const std::string& name() const { return mObjectName; }
    void setName(std::string name) { mObjectName = std::move(name); }

    [[nodiscard]] double x() const { return mPosition.x; }
    [[nodiscard]] double y() const { return mPosition.y; }
    [[nodiscard]] Point position() const { return mPosition; }
    void setX(double x) { mPosition.x = x; }
    void setY(double y) { mPosition.y = y; }
    void setPosition(double x, double y) { mPosition = {x, y}; }
    void setPosition(Point position) { mPosition = position; }

    /// The point of the object that stands at its position, and about which it is scaled and turned.
    [[nodiscard]] Point pivot() const { return mPivot; }
    void setPivot(double x, double y) { mPivot = {x, y}; }
    void setPivot(Point pivot) { mPivot = pivot; }
    /// Puts the pivot at half the object's own width and height, in whole units.
    void centrePivot();

    [[nodiscard]] double scaleX() const { return mScale.x; }
    [[nodiscard]] double scaleY() const { return mScale.y; }
    void setScaleX(double scale) { mScale.x = scale; }
    void setScaleY(double scale) { mScale.y = scale; }
    void setScale(double scale) { mScale = {scale, scale}; }
    void setScale(double x, double y) { mScale = {x, y}; }

    /// Radians, clockwise.
    [[nodiscard]] double rotation() const { return mRotation; }
    void setRotation(double radians) { mRotation = radians; }

    [[nodiscard]] double alpha() const { return mAlpha; }
    void setAlpha(double alpha);

    [[nodiscard]] bool visible() const { return mVisible; }
    virtual void setVisible(bool visible) { mVisible = visible; }

    /// Touches pass through an untouchable object and its children.
    [[nodiscard]] bool touchable() const { return mTouchable; }
    void setTouchable(bool touchable) { mTouchable = touchable; }

    /// The size in the parent's coordinates. Setting it scales the object, unless a subclass resizes instead.
    [[nodiscard]] virtual double width() const { return bounds().width; }
    [[nodiscard]] virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// The rectangle around the object: in its parent's coordinates, in its own, and on the stage.
    [[nodiscard]] Rect bounds() const { return boundsUnder(transform()); }
    [[nodiscard]] Rect localBounds() const { return boundsUnder({}); }
    [[nodiscard]] Rect globalBounds() const { return boundsUnder(globalTransform()); }
    /// The same after a transform from the object's own coordinates. This is what subclasses define.
    [[nodiscard]] virtual Rect boundsUnder(const Matrix& matrix) const = 0;

    /// From the object's coordinates to its parent's, and to the stage's.
    [[nodiscard]] Matrix transform() const { return Matrix::compose(mPosition, mPivot, mScale, mRotation); }
    [[nodiscard]] Matrix globalTransform() const;
    [[nodiscard]] Point localToGlobal(Point point) const { return globalTransform().apply(point); }
    [[nodiscard]] Point globalToLocal(Point point) const;

    [[nodiscard]] Sprite* parent() const { return mDisplayParent; }
    /// Null while the object is not on the stage.
    [[nodiscard]] Stage* stage() const;
    /// The object is on the stage, and it and all its ancestors are visible.
    [[nodiscard]] bool isShowing() const;
    /// Destroys the object when its parent was the last to hold it.
    void removeFromParent();

    /// The frontmost object that a touch at this point, in the object's own coordinates, would land on. The caller
    /// has checked that this object is visible and touchable.
    [[nodiscard]] virtual DisplayObject* hitTest(Point point);

    /// Draws the object; the state already holds its own transform and alpha.
    virtual void render(DrawList& list, const RenderState& state) const = 0;

protected:
    [[nodiscard]] EventDispatcher* eventParent() const override;

private:
    friend class Sprite;

    std::string mObjectName;
    Sprite* mDisplayParent = nullptr;
    Point mPosition;
    Point mPivot;
    Point mScale{1, 1};
    double mRotation = 0;
    double mAlpha = 1;
    bool mVisible = true;
    bool mTouchable = true;
};

} // namespace rt
