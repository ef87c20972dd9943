/*
 * Feeds the JSON, text and file helpers with input that a program cannot control. Bad input is
 * answered with a value the caller can test, such as null, a fallback, a replacement character,
 * false or an empty optional.
 */
#include "runtime/core/Files.hpp"
#include "runtime/core/Json.hpp"
#include "runtime/core/Text.hpp"
#include "support/runtime/TempFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace rt {
namespace {

TEST(Json, RefusesDeepNestingButNotBracketsInTexts) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(json::parse(nested(json::MAX_DEPTH)).is_array());
    // A parser that recursed this deep could run out of stack, so the depth has to be refused.
    EXPECT_TRUE(json::parse(nested(200'000)).is_null());
    // The text starts with an escaped quote. A scan that took it for the end of the text would
    // count the brackets behind it as nesting.
    EXPECT_TRUE(json::parse("[\"\\\"" + nested(500) + "\"]").is_array());
    EXPECT_TRUE(json::parse("{\"cut\":").is_null());
}

TEST(Json, ReadsWhatPeersReallySend) {
    // -1 is the fallback. Numbers in quotes count, fractions are cut towards zero (-7.9 gives -7),
    // and too large a number becomes the largest int.
    const std::pair<const char*, int> cases[] = {{"7", 7},     {"\"7\"", 7},         {"-7.9", -7}, {"true", 1},
                                                 {"null", -1}, {"\"7 goals\"", -1},  {"[7]", -1},  {"\"nan\"", -1},
                                                 {"\"\"", -1}, {"1e300", 2147483647}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(json::toInt(json::parse(text), -1), expected) << text;

    const Json number = 5;
    // A member of something that is no object is null, and so is an element of null, so lookups
    // can be chained unchecked.
    EXPECT_TRUE(json::element(json::member(number, "missing"), 3).is_null());
    EXPECT_EQ(json::toText(number), "5");
}

TEST(Text, DecodesUtf8AndReplacesWhatIsInvalid) {
    EXPECT_EQ(decodeUtf8("aé€😀"), U"aé€😀");
    EXPECT_EQ(encodeUtf8(U"aé€😀"), "aé€😀");
    for (const char* invalid : {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82z"}) {
        EXPECT_FALSE(isValidUtf8(invalid));
        EXPECT_EQ(decodeUtf8(invalid).front(), REPLACEMENT_CHARACTER);
    }
    // Works on bytes: é has two in UTF-8 and becomes two escapes.
    EXPECT_EQ(percentEncode("a b&é=~"), "a%20b%26%C3%A9%3D~");
}

TEST(Files, AreReplacedWholeWithNothingLeftBeside) {
    const support::TempFolder folder;
    ASSERT_TRUE(writeFileAtomically(folder / "new/record", "a longer first version"));
    // Shorter than the first version, so any rest of that one would show.
    ASSERT_TRUE(writeFileAtomically(folder / "new/record", "second"));
    EXPECT_EQ(readFile(folder / "new/record"), "second");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "new"), {}), 1);

    // A file stands where a folder would be needed.
    EXPECT_FALSE(writeFileAtomically(folder / "new/record/below", "x"));
    EXPECT_FALSE(readFile(folder / "new"));
}

} // namespace
} // namespace rt
