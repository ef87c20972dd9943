// Everything that the device offers the game, and the one place where a set of services is chosen. Until install()
// is called the set is the desktop's, and nothing is stored.
#pragma once

#include "services/AdNetworks.hpp"
#include "services/DeviceIdentity.hpp"
#include "services/Preferences.hpp"
#include "services/PushService.hpp"
#include "services/RatingService.hpp"
#include "services/SocialNetwork.hpp"
#include "services/Stores.hpp"

#include <filesystem>
#include <memory>

namespace services {

/// No member is null: a service that the device lacks says that it is not supported.
struct Device {
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<DeviceIdentity> identity;
    std::unique_ptr<RatingService> rating;
    std::unique_ptr<SocialNetwork> social;
    std::unique_ptr<IosStore> iosStore;
    std::unique_ptr<AndroidBilling> billing;
    std::unique_ptr<InterstitialNetwork> interstitials;
    std::unique_ptr<VideoNetwork> video;
    std::unique_ptr<BannerNetwork> banner;
    std::unique_ptr<PushService> push;
};

[[nodiscard]] const Device& device();

/// Call before the game starts. iOS and Android are simulated. Each profile has its own player record and its own
/// phone, so two profiles are two players; any text will do as its name.
void install(DeviceKind kind, const std::filesystem::path& dataFolder, const std::string& profile);
/// Call when the run ends: saves what is still queued.
void shutDown();

[[nodiscard]] std::filesystem::path playerFile(const std::filesystem::path& dataFolder, const std::string& profile);

} // namespace services
