// One level of a level-based game: its place on the map, from the worlds file, and its board and rules, from a file of
// its own.
#pragma once

#include "runtime/assets/Xml.hpp"
#include "runtime/core/Geometry.hpp"
#include "runtime/core/Owner.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class World;

class Level : public rt::Owner {
public:
    static constexpr int TYPE_SCORE = 1;

    struct Item {
        int type = 0;
        int chance = 0;
        int turns = 0;
        int unlock = 0;

        friend bool operator==(const Item&, const Item&) = default;
    };
    struct Requirement {
        int type = 0;
        int number = 0;

        friend bool operator==(const Requirement&, const Requirement&) = default;
    };
    struct Tutorial {
        std::string type;
        std::optional<std::string> tutorial;
        std::optional<std::string> complete;

        friend bool operator==(const Tutorial&, const Tutorial&) = default;
    };

    /// Reads the level's entry in the worlds file.
    virtual void create(const pugi::xml_node& xml);
    /// Reads the level's own file, in place of whatever was read from it before. Without one it only logs.
    virtual void load(const rt::XmlPtr& xml);

    [[nodiscard]] const std::string& file() const { return mFile; }
    [[nodiscard]] rt::Point mapPos() const { return mMapPos; }
    [[nodiscard]] rt::Point pos() const { return mPos; }
    [[nodiscard]] const std::string& icon() const { return mIcon; }
    [[nodiscard]] rt::Point iconPos() const { return mIconPos; }
    [[nodiscard]] int level() const { return mLevel; }

    rt::Weak<World> mWorld;
    std::optional<std::vector<std::string>> mMoves;

    rt::XmlPtr mXML;
    std::string mName;
    std::vector<std::vector<int>> mBoard; ///< row by row
    int mWidth = 0;
    int mHeight = 0;
    std::vector<Item> mItems;
    int mItemsChance = 0; ///< the sum of the items' chances
    std::vector<Requirement> mRequirements;
    int mNumMoves = 0;
    std::vector<int> mScores; ///< ascending
    std::vector<int> mShop;
    std::vector<int> mObjectList;
    int mType = 0;
    std::vector<Tutorial> mTutorials;

private:
    int mLevel = 0;
    std::string mFile;
    rt::Point mMapPos;
    rt::Point mPos;
    std::string mIcon;
    rt::Point mIconPos;
};

} // namespace engine
