/*
 * Brings a picture and its atlas description into the screen's asset manager and reports when that
 * is done. Load() fetches both files, processTexture() waits for the pair, a worker decodes the
 * picture, and onCompleteTexture() registers the atlas. LoadData() fetches nothing and just looks
 * for an atlas that is already there. Success in either way, and failure to decode or parse, ends
 * in becomeReady().
 */
#include "engine/Menu2D/MenuTexture2D.hpp"

#include "engine/Menu2D/Attributes.hpp"
#include "engine/Menu2D/MenuBase2D.hpp"
#include "engine/Network/ResourceLoader.hpp"
#include "engine/Utils.hpp"
#include "runtime/assets/Xml.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/core/Workers.hpp"

namespace engine {

namespace {

// The screen is held weakly and may be gone when a download or the decoding ends, so callers have
// to expect null.
rt::AssetManager* assetsOf(const rt::Weak<MenuBase2D>& screen) {
    return screen ? screen->mAssetManager.get() : nullptr;
}

} // namespace

MenuTexture2D::MenuTexture2D(MenuBase2D* parent, std::function<void()> callback)
    : mParent(parent), mCallBack(std::move(callback)) {
    if (!mCallBack && parent)
        mCallBack = rt::tied(parent, &MenuBase2D::textureCallback);
}

void MenuTexture2D::processXML(const pugi::xml_node& xml) {
    const Attributes attributes(xml);
    attributes.read("xml", mXml);
    attributes.read("asset", mAsset);
}

void MenuTexture2D::Load(const std::string& server) {
    // A texture or an atlas under this name is enough to skip both downloads; the callback then
    // runs before Load() returns.
    if (const rt::AssetManager* assets = assetsOf(mParent);
        assets && (assets->getTexture(mAsset) || assets->getTextureAtlas(mAsset))) {
        becomeReady();
        return;
    }
    // The part after the last dot, in lower case: "ui/Main.PNG" gives "png".
    mExtension = rt::toLower(rt::split(mAsset, '.').back());
    ResourceLoader().getData(server + mAsset, rt::tied(this, &MenuTexture2D::loadCallback));
    ResourceLoader().getData(server + mXml, rt::tied(this, &MenuTexture2D::loadXmlCallback));
}

void MenuTexture2D::LoadData() {
    if (const rt::AssetManager* assets = assetsOf(mParent); assets && assets->getTextureAtlas(Utils::getBaseName(mXml)))
        becomeReady();
    else
        rt::log::debug("Menu: waiting for the atlas \"{}\"", mXml);
}

void MenuTexture2D::loadCallback(const std::string& bytes, int /*id*/) {
    mImage = bytes;
    processTexture();
}

void MenuTexture2D::loadXmlCallback(const std::string& bytes, int /*id*/) {
    mXmlData = bytes;
    processTexture();
}

void MenuTexture2D::processTexture() {
    // The two downloads may end in either order, and the first to arrive stops here. An empty
    // reply still counts as arrived, since the check is for presence and not for length.
    if (!mImage || !mXmlData)
        return;
    // An "atf" picture is not decoded: passing no bitmap leads to the warning and then to
    // readiness.
    if (mExtension == "atf")
        onLoaderComplete(std::nullopt);
    else
        loadTexture();
}

void MenuTexture2D::loadTexture() {
    // The exchange hands the bytes to the worker and leaves mImage empty, so the encoded picture
    // is not kept here during decoding.
    rt::Workers::get().run([bytes = *std::exchange(mImage, {})] { return rt::Bitmap::decode(bytes); },
                           rt::tied(this, &MenuTexture2D::onLoaderComplete));
}

void MenuTexture2D::onLoaderComplete(std::optional<rt::Bitmap> bitmap) {
    if (!bitmap) {
        rt::log::warning("Menu: the picture \"{}\" cannot be decoded", mAsset);
    } else if (rt::AssetManager* assets = assetsOf(mParent)) {
        assets->addTexture(mAsset, rt::Texture::fromBitmap(std::move(*bitmap)));
        onCompleteTexture();
    }
    // Reached after a failure too, as a screen waiting for this entry would otherwise not hear
    // from it.
    becomeReady();
}

void MenuTexture2D::onCompleteTexture() {
    // Needs a living screen and a texture already stored under mAsset; onLoaderComplete() sees to
    // both before the call.
    rt::AssetManager& assets = *assetsOf(mParent);
    if (const rt::XmlPtr description = rt::parseXml(mXmlData.value_or("")))
        assets.addTextureAtlas(
            mXml, std::make_shared<rt::TextureAtlas>(*assets.getTexture(mAsset), description->document_element()));
    else
        rt::log::warning("Menu: \"{}\" is not XML", mXml);
}

void MenuTexture2D::becomeReady() {
    mLoaded = true;
    if (mCallBack)
        mCallBack();
}

} // namespace engine
