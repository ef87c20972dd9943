#include "services/desktop/Desktop.hpp"

namespace services::desktop {
namespace {

using Text = const std::string&;

// Both identifiers are empty whatever the salt, so they cannot tell one computer from another.
struct NoIdentity : DeviceIdentity {
    DeviceKind kind() const override { return DeviceKind::Desktop; }
    std::string vendorId() const override { return {}; }
    std::string saltedId(std::string_view) const override { return {}; }
};

// There is no support query here: thresholds and events are accepted and forgotten, and no prompt
// is ever announced.
struct NoRating : RatingService {
    void setThresholds(int, int) override {}
    void setApplicationId(Text, Text) override {}
    void reportLaunch() override {}
    void reportSignificantEvent() override {}
};

// The ReplyCallback and DialogCallback arguments are discarded, so nothing that a caller puts in
// them will run, not even its error handling.
struct NoSocialNetwork : SocialNetwork {
    bool isSupported() const override { return false; }
    bool isAuthenticated() const override { return false; }
    std::string accessToken() const override { return {}; }
    void init(Text) override {}
    void authenticate(Text) override {}
    void requestReadPermissions(Text) override {}
    void logOut() override {}
    void graphRequest(Text, Text, const Parameters&, ReplyCallback) override {}
    void requestProfile(ReplyCallback) override {}
    void requestAdvertisingId(std::function<void(Text)>) override {}
    void showRequestDialog(Text, Text, const rt::Json&, DialogCallback) override {}
};

// Product requests end here without DETAILS_LOADED, not even one that lists the ids as invalid.
struct NoIosStore : IosStore {
    bool isSupported() const override { return false; }
    bool isAvailable() const override { return false; }
    void loadProductDetails(const std::vector<std::string>&) override {}
    void purchase(Text) override {}
};

// Neither READY nor NOT_SUPPORTED follows start, so isSupported is the only sign that there is no
// billing.
struct NoBilling : AndroidBilling {
    bool isSupported() const override { return false; }
    void start(Text) override {}
    void loadItemDetails(const std::vector<std::string>&) override {}
    void loadInventory() override {}
    void purchase(Text) override {}
    void consume(Text) override {}
};

struct NoInterstitials : InterstitialNetwork {
    bool isSupported() const override { return false; }
    void startSession(Text, Text) override {}
    void forceOrientation(Text) override {}
    void cacheInterstitial(Text) override {}
    void showInterstitial(Text) override {}
    void cacheMoreApps() override {}
    void showMoreApps() override {}
};

struct NoVideo : VideoNetwork {
    bool isSupported() const override { return false; }
    bool isVideoAvailable(Text) const override { return false; }
    void configure(Text, Text, Text) override {}
    void offerVideo(Text) override {}
};

// Has no support query either; a caller that shows a rewarded video gets neither a display notice
// nor a reward.
struct NoBanner : BannerNetwork {
    void init(Text) override {}
    void setUserName(Text) override {}
    void preload(Format) override {}
    void show(Format) override {}
    void setBannerVisible(bool) override {}
    void placeBanner(Edge) override {}
};

struct NoPush : PushService {
    bool isSupported() const override { return false; }
    bool areNotificationsAvailable() const override { return false; }
    bool areNotificationsEnabled() const override { return false; }
    void init(Text, Text) override {}
    void setTags(const std::map<std::string, std::string>&) override {}
};

} // namespace

// Gives each of these ten members an object, so none of them is null. The initialisers must stay
// in the order in which Device declares its members, as designated initialisers require.
Device makeDevice() {
    return {.preferences = std::make_unique<Preferences>(),
            .identity = std::make_unique<NoIdentity>(),
            .rating = std::make_unique<NoRating>(),
            .social = std::make_unique<NoSocialNetwork>(),
            .iosStore = std::make_unique<NoIosStore>(),
            .billing = std::make_unique<NoBilling>(),
            .interstitials = std::make_unique<NoInterstitials>(),
            .video = std::make_unique<NoVideo>(),
            .banner = std::make_unique<NoBanner>(),
            .push = std::make_unique<NoPush>()};
}

} // namespace services::desktop
