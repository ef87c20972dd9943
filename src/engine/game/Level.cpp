/*
 * Fills a level in two stages. create() takes the entry in the worlds file, which also names the
 * level's own file; load() later takes that document and reads the board, the goals and the items.
 * Whole numbers go through integer(), where text that cannot be parsed counts as 0. Lists go
 * through readEach(), which builds a new vector, so a second load replaces the first instead of
 * adding to it.
 */
#include "engine/game/Level.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

using Node = pugi::xml_node;

int integer(std::string_view text) {
    return rt::truncateToInt(rt::parseNumber(text).value_or(0));
}

int contentOf(const Node& node) {
    return integer(node.text().get());
}

int attributeOf(const Node& node, const char* name) {
    return integer(node.attribute(name).value());
}

// Keeps a missing attribute apart from an empty one: the first gives no value, the second an empty
// string.
std::optional<std::string> textIfPresent(const Node& node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? std::optional<std::string>(attribute.value()) : std::nullopt;
}

rt::Point pointOf(const Node& node, const char* x, const char* y) {
    return {rt::numberAttribute(node, x), rt::numberAttribute(node, y)};
}

template <class Range, class Read>
auto readEach(const Range& range, Read read) {
    // The operand of decltype is never evaluated, so an empty range is fine and gives an empty
    // vector.
    std::vector<decltype(read(*range.begin()))> values;
    std::transform(range.begin(), range.end(), std::back_inserter(values), read);
    return values;
}

std::vector<int> integersOf(const Node& node) {
    // The test makes a missing node an empty list, whatever split makes of empty text.
    return node ? readEach(rt::split(node.text().get(), ','), integer) : std::vector<int>{};
}

} // namespace

void Level::create(const pugi::xml_node& xml) {
    mLevel = attributeOf(xml, "level");
    mFile = xml.attribute("file").value();
    mMapPos = pointOf(xml, "x", "y");
    mIcon = xml.attribute("icon").value();
    mIconPos = pointOf(xml, "icon_x", "icon_y");
    // Without the attribute mMoves is left alone, so a level with no such list can be told from
    // one whose list is empty.
    if (const auto moves = textIfPresent(xml, "moves"))
        mMoves = rt::split(*moves, ',');
}

void Level::load(const rt::XmlPtr& xml) {
    if (!xml) {
        rt::log::warning("Level {}: there is no file \"{}\"", mLevel, mFile);
        return;
    }
    mXML = xml;
    const Node root = xml->document_element();
    mName = root.attribute("name").value();
    mPos = pointOf(root, "x", "y");
    mWidth = contentOf(root.child("width"));
    mHeight = contentOf(root.child("height"));
    mNumMoves = contentOf(root.child("nummoves"));

    mScores = readEach(rt::childElements(root.child("scores")), contentOf);
    // The file may list the scores in any order: 300, 100, 200 is kept as 100, 200, 300.
    std::ranges::sort(mScores);
    mTutorials = readEach(rt::childElements(root.child("tutorial")), [](const Node& step) {
        return Tutorial{step.attribute("type").value(), textIfPresent(step, "tutorial"),
                        textIfPresent(step, "complete")};
    });
    // Each row is a comma-separated text and keeps the length it has in the file. It is not
    // compared with mWidth or mHeight.
    mBoard = readEach(root.child("board").children("row"), integersOf);

    mItems = readEach(root.child("items").children("item"), [](const Node& item) {
        return Item{attributeOf(item, "type"), attributeOf(item, "chance"), attributeOf(item, "turns"),
                    attributeOf(item, "unlock")};
    });
    // The running sum is a double because a sum of ints could overflow. Chances of 30, 20 and 50
    // give 100.
    double chances = 0;
    for (const Item& item : mItems)
        chances += item.chance;
    mItemsChance = rt::truncateToInt(chances);

    mShop =
        readEach(rt::childElements(root.child("shop")), [](const Node& entry) { return attributeOf(entry, "type"); });
    mObjectList = integersOf(root.child("objectlist"));
    mRequirements = readEach(root.child("requirements").children("item"), [](const Node& item) {
        return Requirement{attributeOf(item, "type"), attributeOf(item, "number")};
    });
    // Trimmed so that spaces and line breaks around the word do not defeat the comparison. "score"
    // gives TYPE_SCORE, "3" gives 3, and any other word gives 0.
    const std::string_view type = rt::trim(root.child("type").text().get());
    mType = type == "score" ? TYPE_SCORE : integer(type);
}

} // namespace engine
