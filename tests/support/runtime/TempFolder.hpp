// An empty folder of a test's own, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace support {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp() replaces the six X's in place with a unique ending, so it needs this writable
        // string, and the path is taken only afterwards.
        std::string name = std::filesystem::temp_directory_path() / "penvarro-XXXXXX";
        if (!::mkdtemp(name.data()))
            std::abort();
        mPath = name;
    }
    // A copy would remove the same folder a second time, perhaps while still in use.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // The overload with an error code reports a failed removal without throwing from the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return mPath; }
    [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& name) const { return mPath / name; }

private:
    std::filesystem::path mPath;
};

} // namespace support
