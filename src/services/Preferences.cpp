/*
 * Loads named texts into a map once, answers from that map, and rewrites the whole file when a
 * value changes. If a write fails, the new value still holds in memory.
 */
#include "services/Preferences.hpp"

#include "runtime/core/Files.hpp"
#include "runtime/core/Log.hpp"
#include "services/StoredObject.hpp"

#include <nlohmann/json.hpp>

namespace services {

Preferences::Preferences(std::filesystem::path file) : mFile(std::move(file)) {
    const auto stored = readStoredObject(mFile);
    if (!stored) {
        // An empty path turns writing off, so content that could not be read is not overwritten.
        mFile.clear();
        return;
    }
    for (const auto& [name, value] : stored->items())
        mValues[name] = rt::json::toText(value);
}

std::string Preferences::get(const std::string& name) const {
    const auto found = mValues.find(name);
    return found != mValues.end() ? found->second : "";
}

void Preferences::set(const std::string& name, const std::string& value) {
    // Also true when an unset name is given an empty text, which therefore adds no entry.
    if (get(name) == value)
        return;
    mValues[name] = value;
    if (!mFile.empty() && !rt::writeFileAtomically(mFile, rt::json::dump(mValues)))
        rt::log::warning("Cannot write {}", mFile.string());
}

} // namespace services
