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
#include <map>
#include <string>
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

    /// The pixels a unit of the pictures that folders are loaded at: where a folder holds a file at several scales,
    /// the one at this scale, else the nearest above it, else the largest. It starts at 1.
    /// What has been loaded already follows: the files of the new scale are read and decoded in the background, as
    /// any load, and taken to the GPU a slice a frame; then, between two frames, every texture, atlas and font found
    /// under their names shows their pixels, and the old pages are let go. Nothing is read where the files loaded
    /// are those of the new scale too.
    void setTextureScale(int scale);
    [[nodiscard]] int textureScale() const { return mTextureScale; }
    /// Whether what has been loaded is still being brought to the texture scale.
    [[nodiscard]] bool isChangingScale() const { return mChanging != nullptr; }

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
    /// The files of a folder that differ only in their scale's ending.
    struct Variants {
        std::vector<std::string> files;
        std::string shelved; ///< the one whose assets are on the shelves; empty until it is
    };
    struct Load;

    template <class T>
    [[nodiscard]] std::shared_ptr<const T> find(Shelf<T> Library::*shelf, std::string_view name) const;
    void start(const Source& source, const std::shared_ptr<Load>& load);
    void arrived(AssetFile file, Load& load);
    /// Tells the load's listener how far it has come, once for each rise.
    static void report(Load& load);
    void shelve(const std::vector<AssetFile>& files, Library* packaged);
    /// Returns the picture that an atlas or a font took for its page.
    const AssetFile* shelveXml(const AssetFile& file, const std::vector<AssetFile>& files, Library* packaged);
    /// Loads the files of the texture scale where others are on the shelves, unless that is under way.
    void followTextureScale();
    /// Puts the pixels of a load of the texture scale in place of the shelved ones, once its pages are on the GPU.
    void changeOver(std::shared_ptr<Load> load);
    void noteShelved(const std::vector<AssetFile>& files);

    bool mVerbose = true;
    int mTextureScale = 1;
    std::vector<Source> mQueue;
    std::shared_ptr<Load> mPreloading;                      ///< until loadQueue() takes it on
    std::shared_ptr<Load> mChanging;                        ///< of the files of the texture scale, in place of others
    std::map<std::string, Variants, std::less<>> mVariants; ///< by their path without the scale's ending
    std::map<std::string, std::string, std::less<>> mVariantsOf; ///< the key in mVariants of each file in it
    Library mPackaged;
    Library mAdded;
};

} // namespace rt
