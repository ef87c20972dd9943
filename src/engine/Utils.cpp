// The program clock, the dictionaries and the device. Texts are in UtilsText.cpp, pictures in UtilsPictures.cpp.
#include "engine/Utils.hpp"

#include "runtime/core/Random.hpp"
#include "runtime/core/Text.hpp"
#include "services/Device.hpp"

#include <fmt/core.h>

#include <cmath>
#include <map>

namespace engine {
namespace {

using Dictionary = std::map<std::string, std::string>;

// Added to the device's time to give the program clock, so the clock keeps running without being
// updated.
std::chrono::milliseconds clockShift{0};
Dictionary defines;
Dictionary dictionary;
Dictionary constants;

DateTime deviceTime() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

// A missing key and a key with an empty text give the same result. Nothing is inserted by asking.
std::string lookUp(const Dictionary& texts, const std::string& key) {
    const auto found = texts.find(key);
    return found != texts.end() ? found->second : std::string();
}

} // namespace

DateTime Utils::getTime() {
    return deviceTime() + clockShift;
}

void Utils::setTime(std::int32_t seconds) {
    // Replaces any earlier shift, whereas updateTime() adds to it.
    clockShift = DateTime(std::chrono::seconds(seconds)) - deviceTime();
}

void Utils::updateTime(double seconds) {
    clockShift += std::chrono::milliseconds(std::llround(seconds * 1000));
}

int Utils::getNumberOfDay(DateTime date) {
    // Shifts of the program clock have no effect here. A date 25 hours ahead gives 2, one an hour
    // past gives 0, and one 25 hours past gives -1.
    return static_cast<int>(std::chrono::ceil<std::chrono::days>(date - deviceTime()).count());
}

void Utils::addDefine(const std::string& name, std::string value) {
    defines[name] = std::move(value);
}

std::string Utils::getDefineString(const std::string& value) {
    return lookUp(defines, value);
}

void Utils::addDictonaryString(const std::string& name, std::string value) {
    dictionary[name] = std::move(value);
}

void Utils::addDictonaryStringConst(const std::string& name, std::string value) {
    constants[name] = std::move(value);
}

std::string Utils::getDictonaryString(const std::string& value) {
    std::string text = lookUp(dictionary, value);
    if (text.empty())
        return value;
    // Constants are filled in by name order, so a replacement may itself hold a constant with a
    // later name: with a = "[b]" and b = "x", "[a]" becomes "x". One with an earlier name would
    // stay as it is.
    for (const auto& [name, replacement] : constants)
        text = rt::replaceAll(text, fmt::format("[{}]", name), replacement);
    return text;
}

double Utils::randRange(double min, double max) {
    // A fraction of 0.25 between 10 and 20 gives 12.5.
    return min + rt::Random::get().fraction() * (max - min);
}

bool Utils::isOnIOS() {
    return services::device().identity->kind() == services::DeviceKind::Ios;
}

bool Utils::isOnAndroid() {
    return services::device().identity->kind() == services::DeviceKind::Android;
}

} // namespace engine
