#include "runtime/assets/AssetFile.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Workers.hpp"
#include "runtime/display/BitmapFont.hpp"
#include "runtime/display/TexturePage.hpp"
#include "runtime/net/HttpClient.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace rt {
namespace {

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

/// Of the files that differ only in their scale's ending, the one at `scale`, else the nearest above, else the largest.
std::vector<std::string> atScale(const std::set<std::string>& files, int scale) {
    namespace fs = std::filesystem;
    struct Choice {
        std::string file;
        int scale = 0;
    };
    const auto isBetter = [scale](int candidate, int chosen) {
        if ((candidate >= scale) != (chosen >= scale))
            return candidate >= scale;
        return candidate >= scale ? candidate < chosen : candidate > chosen;
    };
    std::map<fs::path, Choice> chosen;
    for (const std::string& file : files) {
        const fs::path path(file);
        const ScaledName named = splitScale(path.stem().string());
        Choice& choice = chosen[path.parent_path() / (named.name + path.extension().string())];
        if (choice.file.empty() || isBetter(named.scale, choice.scale))
            choice = {file, named.scale};
    }
    std::set<std::string> kept;
    for (const auto& [variants, choice] : chosen)
        kept.insert(choice.file);
    return {kept.begin(), kept.end()};
}

} // namespace

struct AssetManager::Load {
    std::size_t expected = 0;
    std::vector<AssetFile> files;
    ProgressCallback onProgress; ///< empty while preloading
    std::size_t reported = 0;    ///< of the files
};

void AssetManager::enqueue(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(path, error)) {
        mQueue.push_back({path});
        return;
    }
    std::set<std::string> files;
    for (fs::recursive_directory_iterator each(path, error), end; each != end; each.increment(error))
        if (each->is_regular_file(error) && !each->path().filename().string().starts_with('.'))
            files.insert(each->path());
    for (const std::string& file : atScale(files, mTextureScale))
        mQueue.push_back({file});
}

void AssetManager::enqueueUrl(std::string url) {
    if (isHttpUrl(url))
        mQueue.push_back({std::move(url), true});
    else
        log::warning("Not loading {}: it is not an http or https address", url);
}

void AssetManager::preload() {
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
        preloaded->expected += mQueue.size();
        preloaded->onProgress = std::move(onProgress);
        for (const Source& source : std::exchange(mQueue, {}))
            start(source, preloaded);
        // What arrived before anyone listened is told between frames, like the rest.
        Workers::get().run([] { return 0; }, tied(this, [preloaded](int) { report(*preloaded); }));
        return;
    }
    if (mQueue.empty()) {
        Workers::get().run([] { return 1.0; }, tied(this, std::move(onProgress)));
        return;
    }
    const auto load = std::make_shared<Load>(Load{mQueue.size(), {}, std::move(onProgress)});
    for (const Source& source : std::exchange(mQueue, {}))
        start(source, load);
}

void AssetManager::start(const Source& source, const std::shared_ptr<Load>& load) {
    const auto deliver = tied(this, [this, load](AssetFile file) { arrived(std::move(file), *load); });
    if (!source.isUrl) {
        Workers::get().run([path = source.location] { return readAsset(path); }, deliver);
        return;
    }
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
    if (load.files.size() == load.expected)
        shelve(load.files);
    report(load);
}

void AssetManager::report(Load& load) {
    if (!load.onProgress || load.reported == load.files.size())
        return;
    load.reported = load.files.size();
    load.onProgress(static_cast<double>(load.files.size()) / static_cast<double>(load.expected));
}

void AssetManager::shelve(const std::vector<AssetFile>& files) {
    std::set<const AssetFile*> pages;
    for (const AssetFile& file : files)
        if (file.xml)
            pages.insert(shelveXml(file, files));

    for (const AssetFile& file : files) {
        Library& library = file.isUrl ? mAdded : mPackaged;
        if (file.texture && !pages.contains(&file))
            library.textures[file.name] = file.texture;
        if (file.object)
            library.objects[file.name] = file.object;
        if (file.sound)
            library.sounds[file.name] = file.sound;
    }
}

const AssetFile* AssetManager::shelveXml(const AssetFile& file, const std::vector<AssetFile>& files) {
    Library& library = file.isUrl ? mAdded : mPackaged;
    const pugi::xml_node atlas = file.xml->child("TextureAtlas");
    const pugi::xml_node font = file.xml->child("font");
    if (!atlas && !font) {
        library.documents[file.name] = file.xml;
        return nullptr;
    }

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
