// The prompt that asks for a rating in the store. The service counts launches and events, and decides when to ask.
#pragma once

#include "services/Service.hpp"

#include <string>

namespace services {

class RatingService : public Service {
public:
    static constexpr SignalType PROMPT_SHOWN{"promptShown"};
    static constexpr SignalType PROMPT_CANCELLED{"promptCancelled"};
    static constexpr SignalType RATE_CHOSEN{"rateChosen"};
    static constexpr SignalType LATER_CHOSEN{"laterChosen"};
    static constexpr SignalType DECLINE_CHOSEN{"declineChosen"};

    virtual void setThresholds(int launches, int significantEvents) = 0;
    virtual void setApplicationId(const std::string& id, const std::string& platformName) = 0;
    virtual void reportLaunch() = 0;
    virtual void reportSignificantEvent() = 0;
};

} // namespace services
