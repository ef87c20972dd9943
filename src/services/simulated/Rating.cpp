/*
 * Decides when to prompt for a rating, from launches and events counted in the phone's memory.
 * Thresholds and the launch report must come before the events, since only an event can trigger
 * the prompt.
 */
#include "services/simulated/Phone.hpp"

namespace services::simulated {
namespace {

/// Asks once in a run at most; its user always answers "later", which starts the count of events afresh.
class Rating : public RatingService {
public:
    explicit Rating(const Phone& phone) : mPhone(phone) {}

    void setThresholds(int launches, int significantEvents) override {
        mLaunchesNeeded = launches;
        mEventsNeeded = significantEvents;
    }

    void setApplicationId(const std::string& id, const std::string& platformName) override {
        // Called for several platforms, it keeps only the id of this phone's own.
        if (platformName == (mPhone.kind == DeviceKind::Ios ? "iOS" : "Android"))
            mApplicationId = id;
    }

    void reportLaunch() override { mLaunches = mPhone.count("launches"); }

    void reportSignificantEvent() override {
        // Counted before the test, so the event that reaches the threshold prompts itself: with 3
        // launches and 10 events needed, the tenth event does so in the third run.
        const int events = mPhone.count("significantEvents");
        if (mHasAsked || mLaunches < mLaunchesNeeded || events < mEventsNeeded)
            return;
        mHasAsked = true;
        mPhone.memory.set("significantEvents", "0");
        display("prompt to rate the application \"{}\"", mApplicationId);
        later(this, [this] {
            announce(PROMPT_SHOWN);
            announce(LATER_CHOSEN);
        });
    }

private:
    Phone mPhone;
    std::string mApplicationId;
    int mLaunchesNeeded = 0;
    int mEventsNeeded = 0;
    int mLaunches = 0;
    bool mHasAsked = false;
};

} // namespace

void addRating(Device& device, const Phone& phone) {
    device.rating = std::make_unique<Rating>(phone);
}

} // namespace services::simulated
