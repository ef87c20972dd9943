/*
 * Plays the three advertising networks from the script: each request logs what the user would see
 * and announces its result after the script's delay. Interstitials answer with one signal, the
 * video network with a series of status texts, and the banner network with a display notice that a
 * reward may follow. Video and Banner keep a little state between calls, while Interstitials keeps
 * none.
 */
#include "services/simulated/Phone.hpp"

namespace services::simulated {
namespace {

using Text = const std::string&;

class Interstitials : public InterstitialNetwork {
public:
    bool isSupported() const override { return script().adsSupported; }

    void startSession(Text /*appId*/, Text /*signature*/) override {}
    void forceOrientation(Text /*orientation*/) override {}
    void cacheMoreApps() override {}
    void showMoreApps() override { display("more-apps page"); }

    void cacheInterstitial(Text /*location*/) override { answer(CACHED); }

    void showInterstitial(Text location) override {
        if (script().adsAvailable)
            display("interstitial at {}", location);
        answer(SHOWN);
    }

private:
    void answer(SignalType success) {
        // The result is chosen when the request is made, so a script changed during the delay does
        // not alter an answer already on its way.
        later(this, [this, type = script().adsAvailable ? success : FAILED_TO_LOAD] { announce(type); });
    }
};

class Video : public VideoNetwork {
public:
    bool isSupported() const override { return script().adsSupported; }
    // Only the zone last given to configure matches, and no video is on offer while another one
    // plays.
    bool isVideoAvailable(Text zone) const override { return script().adsAvailable && !mIsPlaying && zone == mZone; }

    void configure(Text /*version*/, Text /*appId*/, Text zone) override {
        mZone = zone;
        later(this, [this] { report(fmt::format("AdAvailabilityChange|{}", script().adsAvailable)); });
    }

    void offerVideo(Text /*zone*/) override {
        display("offer of a video for {} coins", script().videoCoins);
        if (script().video == Outcome::Cancelled)
            return;
        // Set before the delay, not with AdStarted, so no second video looks available in between.
        mIsPlaying = true;
        later(this, [this, granted = script().video == Outcome::Succeeds] {
            report("AdStarted");
            // Nested so that the end follows the start by a full delay: at 0.3 seconds each,
            // AdStarted comes at about 0.3 and AdFinished at about 0.6.
            later(this, [this, granted] { finish(granted); });
        });
    }

private:
    void finish(bool granted) {
        // Cleared before the reports, so a listener to AdFinished can already find the next video
        // available.
        mIsPlaying = false;
        report("AdFinished");
        // With the script's defaults this reads "V4VCReward|true|25|coins". A refused reward still
        // names the amount, so the second field decides.
        report(fmt::format("V4VCReward|{}|{}|coins", granted, script().videoCoins));
    }

    void report(std::string code) { announce(STATUS, {"AdColony", std::move(code)}); }

    std::string mZone;
    bool mIsPlaying = false;
};

class Banner : public BannerNetwork {
public:
    void init(Text /*sdkKey*/) override {}
    void setUserName(Text /*name*/) override {}
    void placeBanner(Edge edge) override { mEdge = edge; }

    void preload(Format /*format*/) override {
        later(this, [this] { announce(LOADED); });
    }

    void show(Format format) override {
        if (format == Format::Banner)
            setBannerVisible(true);
        else
            display("full-screen advert of the banner network");
        later(this, [this, format] {
            announce(DISPLAYED);
            // Follows DISPLAYED in the same call. Cancelled and Fails both give "REJECTED", with
            // the coins still filled in.
            if (format == Format::RewardedVideo)
                announce(REWARD, {script().video == Outcome::Succeeds ? "ACCEPTED" : "REJECTED", "coins",
                                  static_cast<double>(script().videoCoins)});
        });
    }

    void setBannerVisible(bool visible) override {
        // Stores the new state and compares it with the old one in one step; repeating the current
        // state logs nothing.
        if (std::exchange(mIsVisible, visible) == visible)
            return;
        if (visible)
            display("banner shown at the {}", mEdge == Edge::Top ? "top" : "bottom");
        else
            display("banner hidden");
    }

private:
    Edge mEdge = Edge::Top;
    bool mIsVisible = false;
};

} // namespace

void addAdNetworks(Device& device) {
    device.interstitials = std::make_unique<Interstitials>();
    device.video = std::make_unique<Video>();
    device.banner = std::make_unique<Banner>();
}

} // namespace services::simulated
