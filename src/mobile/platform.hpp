// Which operating system the game runs on, and the device's identifier, which becomes a guest's game id.
#pragma once

#include <string>

namespace mobile {

class platform {
public:
    platform() = delete;

    [[nodiscard]] static bool isOnIOS();
    /// An Amazon build does not count.
    [[nodiscard]] static bool isOnAndroid();
    [[nodiscard]] static bool isOnAmazon() { return isAmazon; }
    /// Empty on anything but iOS and Android.
    [[nodiscard]] static std::string getID();

    static inline bool isAmazon = false;
    /// Eleven lower-case letters. Android's identifier is derived from it, so changing it gives every Android player
    /// a new identifier.
    static inline std::string salt = "penvarroids";
};

} // namespace mobile
