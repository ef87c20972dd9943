/*
 * Loads a small JSON object from disk and moves a file that cannot be used out of the way, so that
 * a new one can take its name. readStoredObject separates a missing file from a bad one first, and
 * calls setAside only for the bad one. Its callers get the stored object, an empty object to start
 * from, or nothing, which forbids writing.
 */
#include "services/StoredObject.hpp"

#include "runtime/core/Files.hpp"
#include "runtime/core/Log.hpp"

#include <nlohmann/json.hpp>

#include <vector>

namespace services {
namespace {

namespace fs = std::filesystem;

// Looks at the link itself, not its target, so a dangling link still occupies its name.
bool isThere(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

bool isFree(const fs::path& name, std::span<const std::string_view> companions) {
    return !isThere(name) && std::ranges::none_of(companions, [&](std::string_view suffix) {
        return isThere(name.string() + std::string(suffix));
    });
}

} // namespace

std::optional<std::string> readStoredBytes(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error) || fs::file_size(file, error) > MAX_STORED_BYTES || error)
        return std::nullopt;
    return rt::readFile(file);
}

fs::path setAside(const fs::path& file, std::error_code& error, std::span<const std::string_view> companions) {
    fs::path aside = file.string() + ".unreadable";
    // A number is accepted only if the companions' names are free too, so one new name serves the
    // whole group.
    for (int number = 2; !isFree(aside, companions); ++number)
        aside = fmt::format("{}.unreadable-{}", file.string(), number);

    fs::rename(file, aside, error);
    if (error)
        return {};
    // Suffixes already renamed, so that undoing touches those alone; it reports into another
    // variable, and `error` keeps the first reason.
    std::vector<std::string_view> moved;
    for (const std::string_view suffix : companions) {
        const fs::path companion = file.string() + std::string(suffix);
        if (!isThere(companion))
            continue;
        fs::rename(companion, aside.string() + std::string(suffix), error);
        if (error) {
            // A companion left behind would be taken for the new file's, so everything goes back.
            std::error_code ignored;
            for (const std::string_view back : moved)
                fs::rename(aside.string() + std::string(back), file.string() + std::string(back), ignored);
            fs::rename(aside, file, ignored);
            return {};
        }
        moved.push_back(suffix);
    }
    return aside;
}

std::optional<rt::Json> readStoredObject(const fs::path& file, const std::function<bool(const rt::Json&)>& isSound) {
    if (!isThere(file))
        return rt::Json::object();
    rt::Json stored = rt::json::parse(readStoredBytes(file).value_or(""));
    // The type is tested first, so isSound is only called with an object.
    if (stored.is_object() && (!isSound || isSound(stored)))
        return stored;

    std::error_code error;
    const fs::path aside = setAside(file, error);
    if (aside.empty()) {
        rt::log::warning("{} cannot be read or moved ({}). It is left alone, and nothing is saved in this run.",
                         file.string(), error.message());
        return std::nullopt;
    }
    rt::log::warning("{} cannot be read. It is kept as {}, and a new one is started.", file.string(), aside.string());
    return rt::Json::object();
}

} // namespace services
