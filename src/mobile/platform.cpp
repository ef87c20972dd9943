/*
 * Answers from the device's identity service. With isAmazon set, an Android device fails
 * isOnAndroid, so getID gives it an empty string.
 */
#include "mobile/platform.hpp"

#include "services/Device.hpp"

namespace mobile {

using services::device;
using services::DeviceKind;

bool platform::isOnIOS() {
    return device().identity->kind() == DeviceKind::Ios;
}

bool platform::isOnAndroid() {
    return !isAmazon && device().identity->kind() == DeviceKind::Android;
}

std::string platform::getID() {
    if (isOnIOS())
        return device().identity->vendorId();
    return isOnAndroid() ? device().identity->saltedId(salt) : "";
}

} // namespace mobile
