// The files that the server hands out. They are listed once at start-up and a request's path is
// only ever looked up in that list, so no path can lead anywhere else.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace server {

inline constexpr std::string_view WEB_ROOT = "/games/zarn/";

class WebFolder {
public:
    /// Each file under `folder` is served under WEB_ROOT; links are left out.
    explicit WebFolder(const std::filesystem::path& folder);

    /// Null when nothing is served at that path.
    [[nodiscard]] const std::filesystem::path* find(std::string_view path) const;

    /// The paths of the files in daily/, in order of name.
    [[nodiscard]] std::vector<std::string> dailyPaths() const;

private:
    std::map<std::string, std::filesystem::path, std::less<>> mFiles;
};

[[nodiscard]] const char* contentTypeOf(const std::filesystem::path& file);

} // namespace server
