// A display object made of others. Later children lie in front of earlier ones.
#pragma once

#include "runtime/display/DisplayObject.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace rt {

class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~Sprite() override;

    /// Puts the child in front, taking it from its former parent. Adding a child again only moves it.
    void addChild(std::shared_ptr<DisplayObject> child) { addChildAt(std::move(child), SIZE_MAX); }
    /// An index beyond the end means the end.
    virtual void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);

    /// Makes a child and adds it.
    template <class T, class... Arguments>
    std::shared_ptr<T> makeChild(Arguments&&... arguments) {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// Does nothing when the object is not a child.
    void removeChild(const DisplayObject* child);
    void removeChildren();

    [[nodiscard]] const Children& children() const { return mChildren; }
    [[nodiscard]] DisplayObject* getChildByName(std::string_view name) const;
    /// The object is this sprite or lies anywhere below it.
    [[nodiscard]] bool contains(const DisplayObject* object) const;

    /// In the sprite's own coordinates. Children are neither drawn nor touched outside it.
    [[nodiscard]] const std::optional<Rect>& clipRect() const { return mClipRect; }
    void setClipRect(std::optional<Rect> clip) { mClipRect = clip; }

    /// Freezes the look of the children as it is now, until the next flatten() or unflatten(). They still take touches.
    void flatten();
    void unflatten() { mFlattened.reset(); }
    [[nodiscard]] bool isFlattened() const { return mFlattened != nullptr; }

    /// Hidden children count too; an empty sprite is a point at its origin.
    [[nodiscard]] Rect boundsUnder(const Matrix& matrix) const override;
    [[nodiscard]] DisplayObject* hitTest(Point point) override;
    void render(DrawList& list, const RenderState& state) const override;

private:
    void renderChildren(DrawList& list, const RenderState& state) const;

    Children mChildren;
    std::optional<Rect> mClipRect;
    std::shared_ptr<const DrawList> mFlattened;
};

} // namespace rt
