/*
 * Fills a table of texts from XML and answers lookups from it, giving back the key where there is
 * no text. The constructor and destructor keep sInstance pointing at the table made last.
 */
#include "engine/GameDictionary.hpp"

#include "runtime/assets/Xml.hpp"
#include "runtime/core/Immortal.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"

namespace engine {

GameDictionary& GameDictionary::instance() {
    if (!sInstance) {
        static rt::Immortal<GameDictionary> first;
        // The constructor has set this already on the first call. The line matters later, when
        // another table took over and was destroyed: the static is not built again, so the pointer
        // must be put back.
        sInstance = &*first;
    }
    return *sInstance;
}

GameDictionary::GameDictionary() {
    sInstance = this;
}

GameDictionary::~GameDictionary() {
    // An older table that goes away must not unseat a newer one.
    if (sInstance == this)
        sInstance = nullptr;
}

void GameDictionary::load(const pugi::xml_node& xml) {
    constexpr std::pair<std::string_view, std::string_view> ESCAPES[] = {
        {"\\n", "\n"}, {"&quote;", "\""}, {"&apos;", "'"}};
    for (const pugi::xml_node& entry : rt::childElements(rt::rootElement(xml))) {
        const std::string key = entry.attribute("name").value();
        std::string& text = mDictionary[key];
        // A new key starts out empty, so the warning comes only when a text is about to be
        // replaced. The later text wins.
        if (!text.empty())
            rt::log::warning("Error: String already - {}", key);
        text = entry.text().get();
        for (const auto& [escape, character] : ESCAPES)
            text = rt::replaceAll(text, escape, character);
    }
}

std::string GameDictionary::getString(std::string_view key) const {
    const auto entry = mDictionary.find(key);
    return entry != mDictionary.end() && !entry->second.empty() ? entry->second : std::string(key);
}

} // namespace engine
