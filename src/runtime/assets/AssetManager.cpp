// The look-ups. Loading is in AssetManagerLoading.cpp.
#include "runtime/assets/AssetManager.hpp"

namespace rt {

// The packaged shelf is searched first, so a packaged asset hides an added or streamed one of the
// same name.
template <class T>
std::shared_ptr<const T> AssetManager::find(Shelf<T> Library::*shelf, std::string_view name) const {
    for (const Library* library : {&mPackaged, &mAdded})
        if (const auto found = (library->*shelf).find(name); found != (library->*shelf).end())
            return found->second;
    return nullptr;
}

TexturePtr AssetManager::getTexture(std::string_view name) const {
    return find(&Library::textures, name);
}

// Names sharing a prefix stand together in a sorted map, so the walk starts at the first name not
// below the prefix and stops at the first that lacks it. The order is by character: "run1",
// "run10", "run2".
std::vector<TexturePtr> AssetManager::getTextures(std::string_view prefix) const {
    TextureMap matches;
    // insert() leaves an existing entry alone, so visiting the packaged library first lets its
    // texture win over an added namesake.
    for (const Library* library : {&mPackaged, &mAdded}) {
        const auto& textures = library->textures;
        for (auto each = textures.lower_bound(prefix); each != textures.end() && each->first.starts_with(prefix);
             ++each)
            matches.insert(*each);
    }
    std::vector<TexturePtr> inOrder;
    for (const auto& [name, texture] : matches)
        inOrder.push_back(texture);
    return inOrder;
}

std::shared_ptr<const TextureAtlas> AssetManager::getTextureAtlas(std::string_view name) const {
    return find(&Library::atlases, name);
}

std::shared_ptr<const pugi::xml_document> AssetManager::getXml(std::string_view name) const {
    return find(&Library::documents, name);
}

std::shared_ptr<const Json> AssetManager::getObject(std::string_view name) const {
    return find(&Library::objects, name);
}

std::shared_ptr<const BitmapFont> AssetManager::getFont(std::string_view name) const {
    return find(&Library::fonts, name);
}

std::shared_ptr<const Sound> AssetManager::getSound(std::string_view name) const {
    return find(&Library::sounds, name);
}

// A null texture is ignored, so a shelf entry is not overwritten with nothing. The same holds for
// atlases and documents below.
void AssetManager::addTexture(const std::string& name, TexturePtr texture) {
    if (texture)
        mAdded.textures[name] = std::move(texture);
}

void AssetManager::addTextureAtlas(const std::string& name, std::shared_ptr<const TextureAtlas> atlas) {
    if (atlas)
        mAdded.addAtlas(name, std::move(atlas));
}

void AssetManager::addXml(const std::string& name, std::shared_ptr<const pugi::xml_document> document) {
    if (document)
        mAdded.documents[name] = std::move(document);
}

// Each texture of the atlas also goes on the texture shelf under its own name, which is how
// getTexture() finds it; an earlier entry of that name is replaced there. The loop has to run
// before the atlas is moved away.
void AssetManager::Library::addAtlas(const std::string& name, std::shared_ptr<const TextureAtlas> atlas) {
    for (const auto& [textureName, texture] : atlas->textures())
        textures[textureName] = texture;
    atlases[name] = std::move(atlas);
}

} // namespace rt
