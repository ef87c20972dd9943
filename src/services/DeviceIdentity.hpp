// Which kind of device this is, and the identifiers that it gives an application.
#pragma once

#include <string>
#include <string_view>

namespace services {

enum class DeviceKind { Desktop, Ios, Android };

class DeviceIdentity {
public:
    virtual ~DeviceIdentity() = default;

    [[nodiscard]] virtual DeviceKind kind() const = 0;
    /// The identifier that iOS gives all applications of one vendor.
    [[nodiscard]] virtual std::string vendorId() const = 0;
    /// The identifier that Android derives from the device and the salt.
    [[nodiscard]] virtual std::string saltedId(std::string_view salt) const = 0;
};

} // namespace services
