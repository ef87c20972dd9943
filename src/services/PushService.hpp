// Push notifications: registers the device, and tells of notifications that reach it.
#pragma once

#include "services/Service.hpp"

#include <map>
#include <string>

namespace services {

class PushService : public Service {
public:
    /// Carries the token, as the device writes it.
    static constexpr NoticeType<std::string> TOKEN_REGISTERED{"tokenRegistered"};
    static constexpr SignalType REGISTRATION_FAILED{"registrationFailed"};
    /// Carries the alert's text.
    static constexpr NoticeType<std::string> ALERT_DISMISSED{"alertDismissed"};
    /// These two carry the notification's custom payload.
    static constexpr NoticeType<std::string> FOREGROUND_NOTIFICATION{"foregroundNotification"};
    static constexpr NoticeType<std::string> RESUMED_FROM_NOTIFICATION{"resumedFromNotification"};

    [[nodiscard]] virtual bool isSupported() const = 0;
    [[nodiscard]] virtual bool areNotificationsAvailable() const = 0;
    /// False when the user has switched them off for this application.
    [[nodiscard]] virtual bool areNotificationsEnabled() const = 0;

    /// Also registers the device.
    virtual void init(const std::string& appId, const std::string& senderProject) = 0;
    virtual void setTags(const std::map<std::string, std::string>& tags) = 0;
};

} // namespace services
