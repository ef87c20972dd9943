// The three advertising networks: full-screen interstitials, a rewarded video, and a banner.
#pragma once

#include "services/Service.hpp"

#include <string>

namespace services {

// Declares the abstract interfaces through which the game drives its advertising networks.
// Requests return nothing; their outcomes come back as events, either bare signals or notices that
// carry a Status or a Reward. Listeners attach through the Service base, best before the first
// request.
class InterstitialNetwork : public Service {
public:
    // These signals carry no value, so a listener cannot learn from the event which location it
    // concerns.
    static constexpr SignalType CACHED{"cached"};
    static constexpr SignalType SHOWN{"shown"};
    static constexpr SignalType FAILED_TO_LOAD{"failedToLoad"};

    [[nodiscard]] virtual bool isSupported() const = 0;

    virtual void startSession(const std::string& appId, const std::string& signature) = 0;
    virtual void forceOrientation(const std::string& orientation) = 0;
    virtual void cacheInterstitial(const std::string& location) = 0;
    virtual void showInterstitial(const std::string& location) = 0;
    virtual void cacheMoreApps() = 0;
    virtual void showMoreApps() = 0;
};

class VideoNetwork : public Service {
public:
    struct Status {
        std::string level;
        /// A reward reads "V4VCReward|true|25|coins": whether it was granted, the amount, the currency.
        std::string code;
    };

    // The one event of this network: a listener tells a reward from other news by the code.
    // Splitting the example above at its bars gives four parts, the third being the amount, 25,
    // still as text.
    static constexpr NoticeType<Status> STATUS{"status"};

    [[nodiscard]] virtual bool isSupported() const = 0;
    // Answered at once and for one zone, unlike the requests below.
    [[nodiscard]] virtual bool isVideoAvailable(const std::string& zone) const = 0;

    virtual void configure(const std::string& version, const std::string& appId, const std::string& zone) = 0;
    /// Asks the user whether to watch, then plays the video.
    virtual void offerVideo(const std::string& zone) = 0;
};

class BannerNetwork : public Service {
public:
    enum class Format { Interstitial, Banner, RewardedVideo };
    enum class Edge { Top, Bottom };
    // Look at the description before the amount, since a refusal travels in the same notice as a
    // granted reward.
    struct Reward {
        /// "ACCEPTED", or why not.
        std::string description;
        std::string currency;
        double amount = 0;
    };

    // Neither signal says which Format it is about.
    static constexpr SignalType LOADED{"loaded"};
    static constexpr SignalType DISPLAYED{"displayed"};
    static constexpr NoticeType<Reward> REWARD{"reward"};

    virtual void init(const std::string& sdkKey) = 0;
    virtual void setUserName(const std::string& name) = 0;
    virtual void preload(Format format) = 0;
    virtual void show(Format format) = 0;
    virtual void setBannerVisible(bool visible) = 0;
    virtual void placeBanner(Edge edge) = 0;
};

} // namespace services
