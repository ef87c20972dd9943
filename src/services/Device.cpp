/*
 * Holds the one set of services that the whole program shares. The desktop set is built on first
 * use, so device() works even before install(), which replaces the set as a whole.
 */
#include "services/Device.hpp"

#include "runtime/core/Immortal.hpp"
#include "runtime/core/Text.hpp"
#include "services/PlayerAccount.hpp"
#include "services/desktop/Desktop.hpp"
#include "services/simulated/Simulated.hpp"

namespace services {
namespace {

Device& installed() {
    static rt::Immortal<Device> set(desktop::makeDevice());
    return *set;
}

/// Encoded, so that no profile's name can lead out of its folder.
std::string fileName(const std::string& profile) {
    return rt::percentEncode(profile) + ".json";
}

} // namespace

const Device& device() {
    return installed();
}

void install(DeviceKind kind, const std::filesystem::path& dataFolder, const std::string& profile) {
    PlayerAccount::getInstance().setFile(playerFile(dataFolder, profile));
    // Assigning the new set destroys the old services, so a pointer or reference to one of them
    // must not be kept across this call.
    installed() = kind == DeviceKind::Desktop ? desktop::makeDevice()
                                              : simulated::makeDevice(kind, dataFolder / "phones" / fileName(profile));
}

void shutDown() {
    PlayerAccount::getInstance().flush();
}

std::filesystem::path playerFile(const std::filesystem::path& dataFolder, const std::string& profile) {
    return dataFolder / "players" / fileName(profile);
}

} // namespace services
