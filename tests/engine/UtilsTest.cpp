/*
 * Pins down the exact results of the text, time and picture helpers, mostly as tables of input and
 * expected output, and the form of generated identifiers. Dictionary entries and the program clock
 * are shared state, which the tests change through Utils.
 */
#include "engine/Utils.hpp"

#include "engine/Guid.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(Utils, ReadsColoursLeniently) {
    // The first two characters are skipped unseen, so "ox" passes and "f" gives 0. Parsing stops
    // at the first bad digit, and only the low 32 bits count: 0x1200000034 becomes 0x34.
    const std::pair<const char*, int> cases[] = {
        {"0xCCB074", 13414516}, {"oxff0000", 16711680}, {"0x", 0},        {"f", 0},
        {"0xffffffff", -1},     {"0x -0X1f", -31},      {"0x12zz", 0x12}, {"0xnothing", 0},
        {"0x1200000034", 0x34}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(Utils::stringHexToInt(text), value) << text;
}

TEST(Utils, WritesNumbersDurationsAndNames) {
    // Fractions round down, so -1233.5 gives -1,234. Escapes are decoded once, which leaves
    // "%2541" as "%41", and "%0A" stays as written.
    const std::pair<std::string, const char*> cases[] = {
        {Utils::convertThousands(1234567.9), "1,234,567"},
        {Utils::convertThousands(999), "999"},
        {Utils::convertThousands(0), "0"},
        {Utils::convertThousands(-123), "-123"},
        {Utils::convertThousands(-1233.5), "-1,234"},
        {Utils::convertToDDHHMMSS(0), ""},
        {Utils::convertToDDHHMMSS(60.5), "1m 0.5s "},
        {Utils::convertToDDHHMMSS(3725, true, true, false), "1h 2m "},
        {Utils::convertToDDHHMMSS(3725, false), "2m 5s "},
        {Utils::convertToDDHHMMSS(86399), "23h 59m 59s "},
        {Utils::convertToDDHHMMSS(86400), "1 day"},
        {Utils::convertToDDHHMMSS(172800), "2 days"},
        {Utils::getBaseName("a/b.c.png"), "b"},
        {Utils::getBaseName("plain"), "plain"},
        {Utils::getBaseName("a.b/"), ""},
        {Utils::formatPhone("(555) 123-4567 ext. 8"), "555 123 4567"},
        {Utils::formatPhone("555"), ""},
        {Utils::urldecode("a+b%20c%2B"), "a b c+"},
        {Utils::urldecode("%2541%41%2f%0A%"), "%41%41%2f%0A%"},
        {Utils::urldecode("%80%81%9F%E9%7F"), "€ Ÿé "},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Utils, FillsConstantsIntoDictionaryTextsOnce) {
    Utils::addDictonaryString("hello", "[who] and [who]");
    // The constant contains its own placeholder, so filling it in repeatedly would never end.
    Utils::addDictonaryStringConst("who", "<[who]>");
    EXPECT_EQ(Utils::getDictonaryString("hello"), "<[who]> and <[who]>");
    EXPECT_EQ(Utils::getDictonaryString("unknown"), "unknown");
}

TEST(Utils, ShiftsTheProgramClockButNotTheCountOfDays) {
    // Taken before the clock is shifted. The new time is 86400 - 3600 seconds, or 23 hours, yet 60
    // hours ahead still counts as 3 days, rounded up.
    const DateTime inTwoAndAHalfDays = Utils::getTime() + 60h;
    Utils::setTime(86400);
    Utils::updateTime(-3600);
    EXPECT_EQ(std::chrono::floor<std::chrono::hours>(Utils::getTime()).time_since_epoch(), 23h);
    EXPECT_EQ(Utils::getNumberOfDay(inTwoAndAHalfDays), 3);
}

TEST(Utils, SerialisesPictures) {
    rt::Bitmap picture(2, 3, 0x80112233);
    picture.setPixel(1, 2, 0xFFABCDEF);
    std::string bytes = Utils::encodeImage(picture);
    // Six bytes are one and a half pixels, so the data ends inside a pixel.
    std::string cut = bytes.substr(0, bytes.size() - 6);

    EXPECT_EQ(Utils::decodeImage(bytes), picture);
    // The width comes first as four bytes, highest first, then each pixel as alpha, red, green and
    // blue. The length is given because the text starts with zero bytes.
    EXPECT_EQ(bytes.substr(0, 8), std::string("\0\0\0\2\x80\x11\x22\x33", 8));
    EXPECT_FALSE(Utils::decodeImage(cut));
    std::string noWidth = Utils::encodeImage({});
    EXPECT_FALSE(Utils::decodeImage(noWidth));
}

TEST(Guid, IsWellFormedAndNewEachTime) {
    EXPECT_THAT(Guid::create(), testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_NE(Guid::create(), Guid::create());
}

} // namespace
} // namespace engine
