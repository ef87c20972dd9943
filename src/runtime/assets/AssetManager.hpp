// Loads folders and addresses in the background, and finds what they held by file name without folder or extension.
//   .png .jpg    a texture; "name@2x.png" is the texture "name" at scale 2
// Of the files of a folder that differ only in such an ending, as "art@1x.xml" and "art@2x.xml" do, only the one for
// the texture scale is loaded.
//   .xml         an atlas when its root is <TextureAtlas>, else an XML document
//   .fnt         a bitmap font
//   .json        a JSON object
//   .wav         a sound
// A file that cannot be read costs one log line, and loading goes on.
#pragma once

#include "runtime/core/Json.hpp"
#include "runtime/core/Owner.hpp"
#include "runtime/display/TextureAtlas.hpp"

#include <filesystem>
#include <functional>
#include <vector>

namespace pugi {
class xml_document;
}

namespace rt {

class BitmapFont;
class Sound;
struct AssetFile;

class AssetManager : public Owner {
public:
    using ProgressCallback = std::function<void(double ratio)>;

    /// Whether each loaded file gets a line in the debug log.
    void setVerbose(bool verbose) { mVerbose = verbose; }

    /// The pixels a unit of the pictures that folders are loaded at, from then on: where a folder holds a file at
    /// several scales, the one at this scale, else the nearest above it, else the largest. It starts at 1.
    void setTextureScale(int scale) { mTextureScale = std::max(1, scale); }
    [[nodiscard]] int textureScale() const { return mTextureScale; }

    /// A file, or a folder with everything below it.
    void enqueue(const std::filesystem::path& path);
    /// An http or https address; anything else is refused. What comes from an address never replaces or hides a
    /// packaged asset.
    void enqueueUrl(std::string url);

    /// Starts loading what is queued; several loads may be under way. Reports arrive between frames, rise, and end
    /// with exactly one of 1, when everything can be looked up.
    void loadQueue(ProgressCallback onProgress);
    /// Starts reading and decoding what is queued before anyone waits for it. The next loadQueue() reports on it,
    /// from what has arrived so far, together with what was queued since.
    void preload();

    /// Look-ups give null for an unknown name. Textures are found inside atlases too.
    [[nodiscard]] TexturePtr getTexture(std::string_view name) const;
    /// Every texture whose name begins with the prefix, in the order of their names.
    [[nodiscard]] std::vector<TexturePtr> getTextures(std::string_view prefix) const;
    [[nodiscard]] std::shared_ptr<const TextureAtlas> getTextureAtlas(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<const pugi::xml_document> getXml(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<const Json> getObject(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<const BitmapFont> getFont(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<const Sound> getSound(std::string_view name) const;

    /// These replace what was added or streamed under the name, but not a packaged asset.
    void addTexture(const std::string& name, TexturePtr texture);
    void addTextureAtlas(const std::string& name, std::shared_ptr<const TextureAtlas> atlas);
    void addXml(const std::string& name, std::shared_ptr<const pugi::xml_document> document);

private:
    template <class T>
    using Shelf = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

    struct Library {
        Shelf<Texture> textures;
        Shelf<TextureAtlas> atlases;
        Shelf<pugi::xml_document> documents;
        Shelf<Json> objects;
        Shelf<BitmapFont> fonts;
        Shelf<Sound> sounds;

        void addAtlas(const std::string& name, std::shared_ptr<const TextureAtlas> atlas);
    };
    struct Source {
        std::string location;
        bool isUrl = false;
    };
    struct Load;

    template <class T>
    [[nodiscard]] std::shared_ptr<const T> find(Shelf<T> Library::*shelf, std::string_view name) const;
    void start(const Source& source, const std::shared_ptr<Load>& load);
    void arrived(AssetFile file, Load& load);
    /// Tells the load's listener how far it has come, once for each rise.
    static void report(Load& load);
    void shelve(const std::vector<AssetFile>& files);
    /// Returns the picture that an atlas or a font took for its page.
    const AssetFile* shelveXml(const AssetFile& file, const std::vector<AssetFile>& files);

    bool mVerbose = true;
    int mTextureScale = 1;
    std::vector<Source> mQueue;
    std::shared_ptr<Load> mPreloading; ///< until loadQueue() takes it on
    Library mPackaged;
    Library mAdded;
};

} // namespace rt
