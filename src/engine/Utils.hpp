// Small functions that the whole game shares: colours, the program clock, numbers and durations as text, pictures.
#pragma once

#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Texture.hpp"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Milliseconds since 1 January 1970, UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

class Utils {
public:
    Utils() = delete;

    /// Reads "0xRRGGBB". The first two characters are dropped unseen; a text without digits gives 0.
    [[nodiscard]] static std::int32_t stringHexToInt(std::string_view str);

    /// Our bytes, texts and records are values, so a copy is already deep.
    template <class T>
    [[nodiscard]] static T cloneObject(const T& o) {
        return o;
    }
    template <class T>
    [[nodiscard]] static T cloneArray(const T& source) {
        return source;
    }

    /// The program clock: it runs with the device's clock, and can be shifted.
    [[nodiscard]] static DateTime getTime();
    static void setTime(std::int32_t seconds);
    static void updateTime(double seconds);
    /// Whole days from the device's own time to the date, rounded up.
    [[nodiscard]] static int getNumberOfDay(DateTime date);

    /// 1234567.9 gives "1,234,567".
    [[nodiscard]] static std::string convertThousands(double n);
    /// "1h 2m 5s " below a day, then "1 day", "2 days".
    [[nodiscard]] static std::string convertToDDHHMMSS(double totalSeconds, bool hours = true, bool mins = true,
                                                       bool seconds = true);
    /// "a/b.c.png" gives "b".
    [[nodiscard]] static std::string getBaseName(std::string_view name);
    /// Digits only, in groups of three, three and four.
    [[nodiscard]] static std::string formatPhone(std::string_view number);
    /// Percent codes are read as Windows-1252.
    [[nodiscard]] static std::string urldecode(std::string_view str);

    static void addDefine(const std::string& name, std::string value);
    [[nodiscard]] static std::string getDefineString(const std::string& value);
    static void addDictonaryString(const std::string& name, std::string value);
    static void addDictonaryStringConst(const std::string& name, std::string value);
    /// The text under that key with each "[constant]" filled in; the key itself when there is none.
    [[nodiscard]] static std::string getDictonaryString(const std::string& value);

    [[nodiscard]] static double randRange(double min, double max);

    /// A zlib stream of the width and the ARGB pixels, all big-endian.
    [[nodiscard]] static std::string encodeImage(const rt::Bitmap& bitmap);
    /// Leaves the decompressed content in `bytes`.
    [[nodiscard]] static std::optional<rt::Bitmap> decodeImage(std::string& bytes);
    [[nodiscard]] static rt::Bitmap resizeImage(int w, int h, const rt::Bitmap& bmp);
    [[nodiscard]] static rt::TexturePtr createTexureFromBitmap(const rt::Bitmap& bmp, int w, int h);

    [[nodiscard]] static bool isOnIOS();
    [[nodiscard]] static bool isOnAndroid();
};

} // namespace engine
