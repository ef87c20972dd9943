/*
 * Assembles the simulated phone: the desktop's inert services come first, then those that the
 * phone has are put in their place. All of them share one memory file through Phone, and one
 * Script, which is created on first use.
 */
#include "services/simulated/Simulated.hpp"

#include "runtime/core/Immortal.hpp"
#include "services/desktop/Desktop.hpp"
#include "services/simulated/Phone.hpp"

namespace services::simulated {
namespace {

class Identity : public DeviceIdentity {
public:
    explicit Identity(const Phone& phone) : mPhone(phone) {}

    DeviceKind kind() const override { return mPhone.kind; }

    std::string vendorId() const override {
        std::string id = mPhone.uniqueText("vendor", 36, "0123456789ABCDEF");
        // Overwrites four of the 36 characters, which leaves groups of 8, 4, 4, 4 and 12.
        for (const std::size_t dash : {8U, 13U, 18U, 23U})
            id[dash] = '-';
        return id;
    }

    std::string saltedId(std::string_view salt) const override { return mPhone.uniqueText(salt, 32); }

private:
    Phone mPhone;
};

} // namespace

Script& script() {
    static rt::Immortal<Script> instance;
    return *instance;
}

Device makeDevice(DeviceKind kind, const std::filesystem::path& file) {
    // Starting from the desktop's set leaves the other platform's store unsupported.
    Device device = desktop::makeDevice();
    device.preferences = std::make_unique<Preferences>(file);
    // Phone refers to the preferences object, so that must exist first and not be replaced later.
    // Returning the device moves only the pointer to it.
    const Phone phone{kind, *device.preferences};
    device.identity = std::make_unique<Identity>(phone);
    addSocialNetwork(device, phone);
    addStore(device, phone);
    addAdNetworks(device);
    addPush(device, phone);
    addRating(device, phone);
    return device;
}

} // namespace services::simulated
