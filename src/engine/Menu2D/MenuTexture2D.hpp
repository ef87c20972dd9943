// <texture>: no element, but an atlas that has to be in the asset manager before the screen creates its elements.
#pragma once

#include "runtime/core/Owner.hpp"
#include "runtime/display/Bitmap.hpp"

#include <functional>
#include <optional>
#include <string>

namespace pugi {
class xml_node;
}

namespace engine {

class MenuBase2D;

class MenuTexture2D : public rt::Owner {
public:
    /// Without a callback of its own, the entry tells the screen when it is ready.
    explicit MenuTexture2D(MenuBase2D* parent = nullptr, std::function<void()> callback = {});

    void processXML(const pugi::xml_node& xml);

    /// Fetches the picture and the description. An atlas that turns out to be unusable is logged, and counts as ready.
    void Load(const std::string& server);
    /// Ready only if the asset manager already holds the atlas.
    void LoadData();
    [[nodiscard]] bool isLoaded() const { return mLoaded; }

private:
    void loadCallback(const std::string& bytes, int id);
    void loadXmlCallback(const std::string& bytes, int id);
    void processTexture();
    void loadTexture();
    void onLoaderComplete(std::optional<rt::Bitmap> bitmap);
    void onCompleteTexture();
    void becomeReady();

    rt::Weak<MenuBase2D> mParent;
    std::string mXml;
    std::string mAsset;
    std::string mExtension;
    bool mLoaded = false;
    std::optional<std::string> mImage;
    std::optional<std::string> mXmlData;
    std::function<void()> mCallBack;
};

} // namespace engine
