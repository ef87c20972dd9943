// The string table through which the texts and labels of menu files are looked up.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace engine {

class GameDictionary {
public:
    /// The table made last; one is made when there is none.
    [[nodiscard]] static GameDictionary& instance();

    GameDictionary();
    GameDictionary(const GameDictionary&) = delete;
    GameDictionary& operator=(const GameDictionary&) = delete;
    ~GameDictionary();

    /// Each child of the root is an entry: its `name` is the key, and its content the text.
    void load(const pugi::xml_node& xml);
    /// The key itself when it has no text.
    [[nodiscard]] std::string getString(std::string_view key) const;

private:
    inline static GameDictionary* sInstance = nullptr;

    std::map<std::string, std::string, std::less<>> mDictionary;
};

} // namespace engine
