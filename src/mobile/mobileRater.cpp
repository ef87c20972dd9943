/*
 * Configures the device's rating service and reports launches and significant events to it; the
 * service does the counting, and its prompt events are only logged here.
 */
#include "mobile/mobileRater.hpp"

#include "runtime/core/Immortal.hpp"
#include "runtime/core/Log.hpp"
#include "services/Device.hpp"

namespace mobile {

using services::RatingService;

mobileRater& mobileRater::getInstance() {
    static rt::Immortal<mobileRater> instance;
    return *instance;
}

void mobileRater::init(const std::string& iOSAppID, const std::string& androidAppID) {
    RatingService& rating = *services::device().rating;
    rating.setThresholds(LAUNCHES_NEEDED, EVENTS_NEEDED);
    for (const auto type : {RatingService::PROMPT_SHOWN, RatingService::PROMPT_CANCELLED, RatingService::RATE_CHOSEN,
                            RatingService::LATER_CHOSEN, RatingService::DECLINE_CHOSEN})
        rating.addEventListener(type, this, [](const rt::Event& event) { rt::log::debug("{}", event.type()); });

    if (!androidAppID.empty())
        rating.setApplicationId(androidAppID, "Android");
    if (!iOSAppID.empty())
        rating.setApplicationId(iOSAppID, "iOS");
    // Reported last, when the thresholds, listeners and ids are in place, so that this launch is
    // already counted under them. Calling init twice in one run would report two launches.
    rating.reportLaunch();
}

void mobileRater::doEvent() {
    services::device().rating->reportSignificantEvent();
}

} // namespace mobile
