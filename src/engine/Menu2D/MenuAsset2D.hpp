// The base of every element of a menu file, and of the screens: the attributes that all tags share, and placement by
// position and anchor. An element is read (processXML), created once, and then added and removed with its screen or
// group. docs/menus.md describes the files.
#pragma once

#include "runtime/core/Clock.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Sprite.hpp"

#include <map>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace engine {

class MenuBase2D;
class MenuStyle2D;

class MenuAsset2D : public rt::Sprite, public rt::Animatable {
public:
    using Assets = std::vector<std::shared_ptr<MenuAsset2D>>;
    using NamedAssets = std::map<std::string, std::shared_ptr<MenuAsset2D>, std::less<>>;

    explicit MenuAsset2D(rt::Sprite* parent) : mParent(parent) {}

    virtual void reset() {}
    /// Makes the control measure and lay itself out now.
    virtual void validate() {}
    virtual void clearFocus() {}
    /// Attaches the element to its owner, in front of its siblings.
    virtual void add();
    virtual void remove();
    void advanceTime(double /*time*/) override {}
    /// Moves the element to getPos() and turns it by mRotate.
    virtual void updatePos();
    virtual void resetPos() { mPos = mOrigPos; }
    virtual void processXML(const pugi::xml_node& xml);
    /// mPos, shifted as the anchor says.
    [[nodiscard]] virtual rt::Point getPos() const;
    virtual void update(double /*msec*/) {}
    /// Attaches and scales the element; subclasses go on to build their control.
    virtual void create();

    /// The nearest screen above the element, whether or not it is on the display list; null when that is gone.
    [[nodiscard]] MenuBase2D* parentMenu() const;
    static void updateAssets(const Assets& assets);

    /// The size that the element's content is centred on, in the element's own coordinates, where its parts' pivots
    /// lie: inside its own scale and turn. (Its width and height, measured in its container, include the scale, so
    /// half of them would put a scaled element's content off its place by half its size.) The bounds of its parts,
    /// unless a subclass knows better.
    [[nodiscard]] virtual rt::Point ownSize() const;
    /// Half of ownSize(): the pivot that centres the content on the element's origin.
    [[nodiscard]] rt::Point ownHalf() const;

    /// create() the first time; after that it only attaches the element again.
    void createOnce();

    /// The owner: the screen or group that holds the element, or the display parent of a screen.
    const rt::Weak<rt::Sprite> mParent;
    std::string mName; ///< also the display name
    std::string mAnchor = "c";
    rt::Point mOrigPos; ///< as in the file
    rt::Point mPos;     ///< before anchoring
    rt::Color mColor = rt::WHITE;
    double mRotate = 0; ///< degrees
    double mScaleX = 1;
    double mScaleY = 1;

protected:
    [[nodiscard]] static MenuAsset2D* findAssetElement(std::string_view name, const Assets& assets,
                                                       const NamedAssets& namedAssets);
    /// Takes the common values of the style that the node names, and returns that style; null when there is none.
    const MenuStyle2D* inheritStyle(const pugi::xml_node& xml);
    /// Half of each side, in whole units.
    [[nodiscard]] static rt::Point halved(double width, double height);
    /// Makes the element the frontmost child of its owner, and no more.
    void attach();

private:
    bool mIsBuilt = false;
};

} // namespace engine
