// A screen, or a row of a list, built from one menu file. Subclasses load their file in their constructor, and get
// their elements' action strings in doMenuAction:
//
//     ShopItem::ShopItem(rt::Sprite* parent, rt::AssetManager* assets) : MenuBase2D(parent, assets) {
//         loadMenuFile("shopInfo");
//     }
//     std::string ShopItem::doMenuAction(const std::string& action, rt::Event*) {
//         return walkActions(action, {{"buy", [&] { buy(); }}}, playClick);
//     }
//
// Screens live in shared_ptrs. Call add() once the constructor has returned.
#pragma once

#include "engine/Menu2D/MenuAction.hpp"
#include "engine/Menu2D/MenuContainer2D.hpp"
#include "engine/Menu2D/MenuInterface2D.hpp"
#include "runtime/assets/AssetManager.hpp"

#include <optional>
#include <span>

namespace engine {

class MenuTexture2D;

class MenuBase2D : public MenuContainer2D, public MenuInterface2D {
public:
    /// Limits on what one file, with those it includes, can make the reader do.
    static constexpr int MAX_DEPTH = 48;
    static constexpr int MAX_ELEMENTS = 10000;

    /// Makes the screen for a nested <menu menu="kind">, or nothing.
    inline static std::function<std::shared_ptr<MenuBase2D>(MenuBase2D& enclosing, const std::string& kind)>
        mNewMenuCallback;
    /// Goes before the address of every streamed file.
    inline static std::string mAssetServer;

    explicit MenuBase2D(rt::Sprite* parent = nullptr, rt::AssetManager* assetManager = nullptr);

    /// For a screen that loads its file later than in its constructor.
    virtual void LoadMenuData() {}
    /// Reads the asset manager's XML document of that name. A missing one is logged and leaves the screen empty.
    void loadMenuFile(std::string_view name);
    void LoadMenu(const pugi::xml_node& xml) override;
    void LoadMenu(const std::string& url) override;
    /// Streams url + ".xml" and reads it without creating its elements.
    void preLoadMenu(const std::string& url);
    void menuLoaded(const std::string& data, int id = 0);

    void clearMenuFocus() { clearMenuFocus(mAssets); }
    void clearMenuFocus(const Assets& assets);

    void processXML(const pugi::xml_node& xml) override;
    void processElement(const pugi::xml_node& xml, Assets& assets, NamedAssets& namedAssets, MenuAsset2D* parent);
    void processElements(const pugi::xml_node& xml, Assets& assets, NamedAssets& namedAssets, MenuAsset2D* parent);
    /// Reads the elements of another of the asset manager's documents into the top level.
    void includeFile(const std::string& name);

    void LoadTextures();
    void textureCallback();
    /// Creates the elements and places the root on the stage.
    virtual void Load();
    void loadAsset(MenuAsset2D& o);
    void loadAssets() { loadAssets(mAssets); }
    void loadAssets(const Assets& assets);

    /// Shows the screen in front of its siblings, and puts it on the clock.
    void add() override;
    void remove() override;
    [[nodiscard]] rt::Point getPos() const override;
    void updatePosition();
    [[nodiscard]] bool isVisible() const override { return true; }

    /// Each returns the tokens that it did not handle. The event may be null.
    virtual std::string doMenuAction(const std::string& action, rt::Event* event);
    virtual std::string doHoverMenuAction(const std::string& action, rt::Event* event);
    virtual std::string doUpMenuAction(const std::string& action, rt::Event* event);

    void lockMenuInput(bool lock) { mInputLocked = lock; }
    [[nodiscard]] bool areMenusLocked() const { return mInputLocked; }
    virtual void setCamImage(rt::DisplayObject* /*loader*/ = nullptr) {}
    virtual void setVideoData(const std::string& /*videoData*/ = {}) {}

    bool mPreLoad = false;
    bool mIsLoaded = false;
    bool mStreamed = false;
    bool mIsProcessing = false; ///< the file's elements are being read
    std::string mMenu;
    std::optional<rt::Point> mDestinationPos;
    int mBackground = -1; ///< the stage's colour while the screen is shown; -1 for none
    rt::Weak<rt::AssetManager> mAssetManager;
    /// False, before loading: a hidden group's children are created only when it is first shown.
    bool mCreateAll = true;

protected:
    /// Handles the ":"-separated tokens from left to right, calling `click` before each one that is not Silent, and
    /// returns the unknown ones joined by ":". The screen stays alive to the end, whatever the handlers do.
    ///     {{"back", [&] { leave(); }},
    ///      {"sounds", [&](const std::string& volume) { setSounds(volume); }},
    ///      {"skip", [&] { skip(); }, MenuAction::Silent}}
    std::string walkActions(const std::string& action, std::initializer_list<MenuAction> table,
                            const std::function<void()>& click = {}) {
        return walkActions(action, std::span(table), click);
    }
    std::string walkActions(const std::string& action, std::span<const MenuAction> table,
                            const std::function<void()>& click = {});

private:
    struct Reading {
        int depth = 0;
        int elements = 0;
        bool wasCutShort = false;
        std::vector<std::string> includes;
    };

    void showElements();
    [[nodiscard]] bool mayReadElement();
    [[nodiscard]] std::shared_ptr<MenuAsset2D> makeNestedMenu(const pugi::xml_node& xml);

    std::vector<std::shared_ptr<MenuTexture2D>> mTextures;
    std::shared_ptr<Reading> mReading; // shared with nested screens
    bool mInputLocked = false;
};

} // namespace engine
