/*
 * Maps URL paths to files by scanning the folder once in the constructor; later calls read only
 * that map and never the disk.
 */
#include "server/http/WebFolder.hpp"

namespace server {

namespace fs = std::filesystem;

WebFolder::WebFolder(const fs::path& folder) {
    std::error_code error;
    // An error ends the scan without throwing, and what was found until then stays listed.
    for (fs::recursive_directory_iterator entry(folder, error); !error && entry != end(entry); entry.increment(error)) {
        if (fs::is_regular_file(entry->symlink_status(error))) {
            // With folder "web", the file "web/daily/1.xml" is listed as
            // "/games/zarn/daily/1.xml".
            const std::string name = entry->path().lexically_relative(folder).generic_string();
            mFiles.emplace(std::string(WEB_ROOT) + name, entry->path());
        }
    }
}

const fs::path* WebFolder::find(std::string_view path) const {
    const auto found = mFiles.find(path);
    return found == mFiles.end() ? nullptr : &found->second;
}

std::vector<std::string> WebFolder::dailyPaths() const {
    std::string prefix(WEB_ROOT);
    prefix += "daily/";
    std::vector<std::string> paths;
    // The map is sorted by path, which gives the result its order.
    for (const auto& [path, file] : mFiles)
        if (path.starts_with(prefix))
            paths.push_back(path);
    return paths;
}

const char* contentTypeOf(const fs::path& file) {
    const std::pair<const char*, const char*> types[]{
        {".png", "image/png"}, {".xml", "application/xml"}, {".json", "application/json"}};
    // The comparison is case-sensitive: ".PNG" falls through to the generic type.
    for (const auto& [extension, type] : types)
        if (file.extension() == extension)
            return type;
    return "application/octet-stream";
}

} // namespace server
