/*
 * Reads whole files, writes them only when their bytes differ, and lists folders in a fixed order.
 */
#include "bake/Files.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {

std::string readFile(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw Error("cannot read " + path.string());
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeIfChanged(const fs::path& path, std::string_view bytes) {
    // Compares sizes first, so a file of another length is not read.
    if (fs::exists(path) && fs::file_size(path) == bytes.size() && readFile(path) == bytes) {
        return;
    }
    fs::create_directories(path.parent_path());
    // Written aside and renamed, so that a running game or an interrupted build never meets half a file.
    const fs::path draft = path.string() + ".part";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    file.close();
    // Checked after closing, since buffered bytes may only fail to be written then. A failure
    // leaves the old file in place.
    if (!file) {
        throw Error("cannot write " + path.string());
    }
    fs::rename(draft, path);
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> paths;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
                paths.push_back(entry.path());
            }
        }
    }
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

} // namespace bake
