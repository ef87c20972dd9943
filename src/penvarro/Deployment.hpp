// The ids, keys and hosts by which outside services know one deployment of the game. None is built in: they come
// from the file given with --config, and a service whose values are empty is never contacted.
#pragma once

#include <string>

namespace penvarro {

struct Deployment {
    /// The advertising networks give each platform its own ids.
    struct Advertising {
        std::string interstitialAppID;
        std::string interstitialSignature;
        std::string videoAppID;
        std::string videoZoneID;
    };

    /// The deployment that this process runs. Set it before the entry object is made.
    [[nodiscard]] static Deployment& current();

    /// Hosts are a scheme, a host and a port. The web host serves the default pictures.
    std::string serverHost;
    std::string webHost;

    std::string accountGameID;
    std::string accountGameKey;
    std::string deviceIDSalt;

    std::string pushAppID;
    std::string pushKey;
    std::string pushSecret;
    std::string pushSenderProject;

    std::string socialAppID;
    std::string socialCanvasURL;
    std::string socialGraphHost;
    /// The player whom the match's posts name.
    std::string socialPostPlayer = "Penvarro";
    /// Where the device has no social network, its login buttons make the player the one shared test user, with that
    /// user's coins and matches. For trying the game out; every other deployment leaves it off.
    bool socialTestLogin = false;

    std::string iosStoreID;
    std::string androidPackage;
    std::string androidBillingKey;

    Advertising iosAds;
    Advertising androidAds;
    std::string bannerKey;
};

} // namespace penvarro
