// Tells the rating service when its prompt may appear, and what the player has done that counts towards it.
#pragma once

#include "runtime/core/Owner.hpp"

#include <string>

namespace mobile {

class mobileRater : public rt::Owner {
public:
    static constexpr int LAUNCHES_NEEDED = 2;
    static constexpr int EVENTS_NEEDED = 5;

    [[nodiscard]] static mobileRater& getInstance();

    /// Also reports one launch. An empty id is not registered.
    void init(const std::string& iOSAppID, const std::string& androidAppID);
    void doEvent();
};

} // namespace mobile
