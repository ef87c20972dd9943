#include "services/StoredObject.hpp"

#include "runtime/core/Files.hpp"
#include "runtime/core/Log.hpp"

#include <nlohmann/json.hpp>

namespace services {
namespace {

namespace fs = std::filesystem;

bool isThere(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

bool setAside(const fs::path& file) {
    fs::path aside = file.string() + ".unreadable";
    for (int number = 2; isThere(aside); ++number)
        aside = fmt::format("{}.unreadable-{}", file.string(), number);

    std::error_code error;
    fs::rename(file, aside, error);
    if (error)
        rt::log::warning("{} cannot be read or moved ({}). It is left alone, and nothing is saved in this run.",
                         file.string(), error.message());
    else
        rt::log::warning("{} cannot be read. It is kept as {}, and a new one is started.", file.string(),
                         aside.string());
    return !error;
}

} // namespace

std::optional<rt::Json> readStoredObject(const fs::path& file, const std::function<bool(const rt::Json&)>& isSound) {
    if (isThere(file)) {
        rt::Json stored = rt::json::parse(rt::readFile(file).value_or(""));
        if (stored.is_object() && (!isSound || isSound(stored)))
            return stored;
        if (!setAside(file))
            return std::nullopt;
    }
    return rt::Json::object();
}

} // namespace services
