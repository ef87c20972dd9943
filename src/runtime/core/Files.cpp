/*
 * Reads a file in one go, and replaces one by writing a draft beside it and renaming that over the
 * target. The order carries the crash guarantee: the draft's bytes reach the disk before the
 * rename, and the folder is synced after it.
 */
#include "runtime/core/Files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace rt {
namespace {

bool writeAndSync(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        // A write may take only part: if 4 of 10 bytes go out, the loop continues with the other
        // 6. An interrupted write removes nothing and is tried again.
        bytes.remove_prefix(written < 0 ? 0 : static_cast<std::size_t>(written));
    }
    return ::fsync(file) == 0;
}

void syncFolder(const std::filesystem::path& folder) {
    if (const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); file >= 0) {
        ::fsync(file);
        ::close(file);
    }
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return {};
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // An empty file gives an empty string, not nothing. A file that shrank since it was measured
    // fails here.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size)))
        return {};
    return bytes;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    const auto folder = std::filesystem::absolute(path, error).parent_path();
    std::filesystem::create_directories(folder, error);

    // The draft shares the target's folder because a rename cannot cross file systems. mkostemp
    // fills in the X's in place.
    std::string draft = path.string() + ".XXXXXX";
    const int file = ::mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0)
        return false;
    const bool written = writeAndSync(file, bytes);
    // Closing comes first so that it happens even after a failed write; the rename is reached only
    // if both succeeded.
    if (::close(file) != 0 || !written || ::rename(draft.c_str(), path.c_str()) != 0) {
        ::unlink(draft.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

} // namespace rt
