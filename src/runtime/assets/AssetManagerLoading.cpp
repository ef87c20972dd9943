/*
 * Turns queued paths and addresses into shelved assets. Workers read and decode each source, and
 * arrived() gathers the results in a shared Load; only when the last one is in does shelve() pair
 * atlases and fonts with their pictures and fill the libraries. A change of texture scale takes
 * the same path with a Load of its own, but ends in changeOver(), which waits for the GPU and then
 * swaps pixels inside the objects already handed out. mVariants ties the two together: it records
 * which scale of each file is on the shelves, and followTextureScale() compares that with the
 * scale wanted.
 */
#include "runtime/assets/AssetFile.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Workers.hpp"
#include "runtime/display/BitmapFont.hpp"
#include "runtime/display/QuadBatch.hpp"
#include "runtime/display/TexturePage.hpp"
#include "runtime/net/HttpClient.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace rt {
namespace {

// A file that cannot be read still yields an AssetFile, one with an error, so that it counts
// towards its load and the load can finish.
AssetFile readAsset(const std::string& path) {
    const auto bytes = readFile(path);
    return bytes ? AssetFile::decode(path, false, *bytes) : AssetFile::failed(path, "it cannot be read");
}

AssetFile readReply(const std::string& url, const HttpResponse& response) {
    if (response.isSuccess())
        return AssetFile::decode(url, true, response.body);
    return AssetFile::failed(url, response.problem());
}

/// The picture that an atlas or a font names, or else the one named like it; it may be one that failed to load.
const AssetFile* findPage(const std::vector<AssetFile>& files, const AssetFile& sheet, const std::string& named) {
    // A picture at the exact path named wins at once. Failing that, a loaded picture with the
    // sheet's own name is taken, and only then a failed one, which lets the caller tell a broken
    // picture from a missing one.
    const AssetFile* namesake = nullptr;
    const AssetFile* failed = nullptr;
    for (const AssetFile& file : files) {
        const bool isNamed = file.path == sheet.path.parent_path() / named;
        if (file.texture && isNamed)
            return &file;
        if (file.texture && file.name == sheet.name)
            namesake = &file;
        if (!file.error.empty() && (isNamed || file.name == sheet.name))
            failed = &file;
    }
    return namesake ? namesake : failed;
}

/// The files grouped by their path without the scale's ending: "art/sheet@1x.png" and "art/sheet@2x.png" are
/// "art/sheet.png".
std::map<std::string, std::vector<std::string>> byVariants(const std::set<std::string>& files) {
    namespace fs = std::filesystem;
    std::map<std::string, std::vector<std::string>> groups;
    for (const std::string& file : files) {
        const fs::path path(file);
        const ScaledName named = splitScale(path.stem().string());
        groups[path.parent_path() / (named.name + path.extension().string())].push_back(file);
    }
    return groups;
}

/// Of the files that differ only in their scale's ending, the one at `scale`, else the nearest above, else the largest.
const std::string& atScale(const std::vector<std::string>& variants, int scale) {
    const auto scaleOf = [](const std::string& file) {
        return splitScale(std::filesystem::path(file).stem().string()).scale;
    };
    // A scale that is large enough beats one that is not; among large enough ones the smallest
    // wins, among the others the largest. For scale 2, files at 1, 3 and 4 give 3; for scale 4,
    // files at 1 and 2 give 2.
    const auto isBetter = [scale](int candidate, int chosen) {
        if ((candidate >= scale) != (chosen >= scale))
            return candidate >= scale;
        return candidate >= scale ? candidate < chosen : candidate > chosen;
    };
    // The list must not be empty. The result refers into it, so it lives only as long as the list
    // does.
    const std::string* chosen = &variants.front();
    for (const std::string& file : variants)
        if (isBetter(scaleOf(file), scaleOf(*chosen)))
            chosen = &file;
    return *chosen;
}

/// Everything on the packaged shelves was made by the asset manager, none of it as a constant, so it may be changed
/// in place: that is how whoever holds it sees it take the pixels of another scale.
template <class T>
T& changeable(const std::shared_ptr<const T>& held) {
    return const_cast<T&>(*held);
}

/// Between frames, so that the frame that follows is the first at the new scale.
constexpr double NEXT_FRAME_SECONDS = 0;

} // namespace

struct AssetManager::Load {
    // A load is complete when this many files have arrived, failed ones included, so it is set
    // before the first source is started.
    std::size_t expected = 0;
    std::vector<AssetFile> files;
    ProgressCallback onProgress; ///< empty while preloading
    std::size_t reported = 0;    ///< of the files
    bool isChange = false;       ///< of the texture scale: it takes the place of what is on the shelves
};

void AssetManager::setTextureScale(int scale) {
    mTextureScale = std::max(1, scale);
    // Sources queued but not yet started are pointed at the file for the new scale, so the old one
    // is not read in vain. Those without variants stay as they are.
    for (Source& source : mQueue)
        if (const auto key = mVariantsOf.find(source.location); key != mVariantsOf.end())
            source.location = atScale(mVariants[key->second].files, mTextureScale);
    followTextureScale();
}

void AssetManager::enqueue(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    // A path that does not exist is also queued as a file; it then fails on reading and costs its
    // log line.
    if (!fs::is_directory(path, error)) {
        mQueue.push_back({path});
        return;
    }
    std::set<std::string> files;
    for (fs::recursive_directory_iterator each(path, error), end; each != end; each.increment(error))
        if (each->is_regular_file(error) && !each->path().filename().string().starts_with('.'))
            files.insert(each->path());
    for (auto& [key, variants] : byVariants(files)) {
        // The choice is copied into the queue before the list is moved into mVariants below.
        mQueue.push_back({atScale(variants, mTextureScale)});
        // A file with a single scale is not recorded, so a change of texture scale never reloads
        // it.
        if (variants.size() < 2)
            continue;
        for (const std::string& file : variants)
            mVariantsOf[file] = key;
        // Only the list is replaced: if the folder was loaded before, the note of which file is
        // shelved stays.
        mVariants[key].files = std::move(variants);
    }
}

void AssetManager::enqueueUrl(std::string url) {
    if (isHttpUrl(url))
        mQueue.push_back({std::move(url), true});
    else
        log::warning("Not loading {}: it is not an http or https address", url);
}

void AssetManager::preload() {
    // While a preload is pending, later additions stay in the queue, and loadQueue() takes them
    // on.
    if (mPreloading || mQueue.empty())
        return;
    mPreloading = std::make_shared<Load>(Load{mQueue.size(), {}, {}});
    for (const Source& source : std::exchange(mQueue, {}))
        start(source, mPreloading);
}

void AssetManager::loadQueue(ProgressCallback onProgress) {
    if (!onProgress)
        onProgress = [](double) {};
    // A preload takes in what was queued since, unless it has finished: then that is a load of its own.
    if (auto preloaded = std::exchange(mPreloading, nullptr);
        preloaded && (mQueue.empty() || preloaded->files.size() < preloaded->expected)) {
        // The total is raised before the listener is set, so the ratio never falls. With 6 of 10
        // preloaded files in and 5 more queued, the first report is 6 / 15 = 0.4.
        preloaded->expected += mQueue.size();
        preloaded->onProgress = std::move(onProgress);
        for (const Source& source : std::exchange(mQueue, {}))
            start(source, preloaded);
        // What arrived before anyone listened is told between frames, like the rest.
        Workers::get().run([] { return 0; }, tied(this, [preloaded](int) { report(*preloaded); }));
        return;
    }
    // With nothing to load, the final 1 still goes by way of the workers, so the callback does not
    // run inside this call.
    if (mQueue.empty()) {
        Workers::get().run([] { return 1.0; }, tied(this, std::move(onProgress)));
        return;
    }
    const auto load = std::make_shared<Load>(Load{mQueue.size(), {}, std::move(onProgress)});
    for (const Source& source : std::exchange(mQueue, {}))
        start(source, load);
}

// The delivery holds a reference to the load, which keeps it alive until its last file is in, even
// when no member points to it any more.
void AssetManager::start(const Source& source, const std::shared_ptr<Load>& load) {
    const auto deliver = tied(this, [this, load](AssetFile file) { arrived(std::move(file), *load); });
    if (!source.isUrl) {
        Workers::get().run([path = source.location] { return readAsset(path); }, deliver);
        return;
    }
    // The reply is handed on to a worker, so decoding a large picture does not hold up the thread
    // that the reply arrives on.
    HttpClient::get().fetch(source.location, [url = source.location, deliver](HttpResponse response) {
        Workers::get().run([url, response = std::move(response)] { return readReply(url, response); }, deliver);
    });
}

void AssetManager::arrived(AssetFile file, Load& load) {
    if (!file.error.empty())
        log::warning("Cannot load {}: {}", file.path.string(), file.error);
    else if (mVerbose)
        log::debug("Loaded {}", file.path.string());
    if (file.texture)
        TexturePage::uploadSoon(file.texture->page());

    load.files.push_back(std::move(file));
    // Files arrive in any order, and an atlas may come before its picture, so nothing is shelved
    // until all are in. Of three files, the first two report 1/3 and 2/3; the third shelves
    // everything and then reports 1, when look-ups already succeed.
    if (load.files.size() < load.expected) {
        report(load);
    } else if (!load.isChange) {
        shelve(load.files, &mPackaged);
        noteShelved(load.files);
        report(load);
        // The texture scale may have changed while these files were loading.
        followTextureScale();
    } else {
        changeOver(mChanging);
    }
}

// Failed files are noted as well. Otherwise followTextureScale(), called at the end of
// changeOver(), would ask for an unreadable file again and again.
void AssetManager::noteShelved(const std::vector<AssetFile>& files) {
    for (const AssetFile& file : files)
        if (const auto key = mVariantsOf.find(file.path.string()); key != mVariantsOf.end())
            mVariants[key->second].shelved = file.path.string();
}

void AssetManager::followTextureScale() {
    // One change runs at a time. A scale set meanwhile is picked up when changeOver() calls this
    // again.
    if (mChanging)
        return;
    std::vector<std::string> wanted;
    // Groups that are not shelved yet are skipped. With files at 1 and 2 and the first shelved,
    // scale 2 asks for the second; going on to scale 3 then asks for nothing, since the second is
    // still the best there is.
    for (const auto& [key, variants] : mVariants)
        if (!variants.shelved.empty() && variants.shelved != atScale(variants.files, mTextureScale))
            wanted.push_back(atScale(variants.files, mTextureScale));
    if (wanted.empty())
        return;
    mChanging = std::make_shared<Load>(Load{.expected = wanted.size(), .isChange = true});
    for (const std::string& file : wanted)
        start({file}, mChanging);
}

void AssetManager::changeOver(std::shared_ptr<Load> load) {
    // Until its pages are on the GPU, showing the new art would have a frame upload them whole.
    const bool isUploaded = std::ranges::all_of(
        load->files, [](const AssetFile& file) { return !file.texture || file.texture->page()->isOnGpu(); });
    if (!isUploaded) {
        Clock::get().after(NEXT_FRAME_SECONDS, this, [this, load] { changeOver(load); });
        return;
    }

    // The new art is shelved apart first, so that it can be matched by name with the objects that
    // others already hold.
    Library fresh;
    shelve(load->files, &fresh);
    for (const auto& [name, texture] : fresh.textures) {
        if (const auto old = mPackaged.textures.find(name); old != mPackaged.textures.end())
            changeable(old->second).showPixelsOf(*texture);
        else
            mPackaged.textures.emplace(name, texture);
    }
    for (const auto& [name, atlas] : fresh.atlases) {
        const auto old = mPackaged.atlases.find(name);
        if (old == mPackaged.atlases.end()) {
            mPackaged.atlases.emplace(name, atlas);
            continue;
        }
        // The texture shelf keeps only one texture for a name, so one that a namesake displaced
        // there is reached only through its atlas. A texture that the new atlas lacks keeps its
        // old pixels.
        for (const auto& [textureName, texture] : old->second->textures())
            if (const TexturePtr denser = atlas->getTexture(textureName))
                changeable(texture).showPixelsOf(*denser);
    }
    for (const auto& [name, font] : fresh.fonts) {
        if (const auto old = mPackaged.fonts.find(name); old != mPackaged.fonts.end())
            changeable(old->second) = *font;
        else
            mPackaged.fonts.emplace(name, font);
    }
    // Documents are replaced, not altered in place: whoever holds the old one keeps it.
    for (auto& [name, document] : fresh.documents)
        mPackaged.documents[name] = document;
    noteShelved(load->files);
    // What hidden screens last drew would keep the old pages until they are shown again.
    QuadBatch::emptyAllOutOfDate();

    // This has to be cleared first, as followTextureScale() returns at once while a change is
    // pending.
    mChanging = nullptr;
    followTextureScale();
}

void AssetManager::report(Load& load) {
    // Nothing new since the last report means no call. That keeps the final 1 from being told
    // twice when the last file arrives before the catch-up report that loadQueue() schedules.
    if (!load.onProgress || load.reported == load.files.size())
        return;
    load.reported = load.files.size();
    load.onProgress(static_cast<double>(load.files.size()) / static_cast<double>(load.expected));
}

void AssetManager::shelve(const std::vector<AssetFile>& files, Library* packaged) {
    // Pictures used as pages are not shelved under their own names. The XML files therefore go
    // first, so that the set is full before the pictures are looked at; a null in it matches no
    // file.
    std::set<const AssetFile*> pages;
    for (const AssetFile& file : files)
        if (file.xml)
            pages.insert(shelveXml(file, files, packaged));

    for (const AssetFile& file : files) {
        Library& library = file.isUrl ? mAdded : *packaged;
        if (file.texture && !pages.contains(&file))
            library.textures[file.name] = file.texture;
        if (file.object)
            library.objects[file.name] = file.object;
        if (file.sound)
            library.sounds[file.name] = file.sound;
    }
}

const AssetFile* AssetManager::shelveXml(const AssetFile& file, const std::vector<AssetFile>& files,
                                         Library* packaged) {
    // What came from an address goes to the added library whichever one was passed, so it cannot
    // replace a packaged asset.
    Library& library = file.isUrl ? mAdded : *packaged;
    const pugi::xml_node atlas = file.xml->child("TextureAtlas");
    const pugi::xml_node font = file.xml->child("font");
    if (!atlas && !font) {
        library.documents[file.name] = file.xml;
        return nullptr;
    }

    // pugixml gives empty handles for missing nodes and attributes, so an absent name becomes an
    // empty string and findPage() falls back to the picture named like the sheet. For a font only
    // the first page is read.
    const auto named = atlas ? atlas.attribute("imagePath") : font.child("pages").child("page").attribute("file");
    const AssetFile* page = findPage(files, file, named.value());
    if (!page)
        log::warning("Cannot load {}: its picture is missing", file.path.string());
    else if (!page->texture)
        return page; // the picture's own line has told
    else if (atlas)
        library.addAtlas(file.name, std::make_shared<TextureAtlas>(*page->texture, atlas));
    else
        library.fonts[file.name] = std::make_shared<BitmapFont>(*page->texture, font);
    return page;
}

} // namespace rt
