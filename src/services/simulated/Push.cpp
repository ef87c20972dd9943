/*
 * Simulates registration for push notifications: init announces either a failure or a device token
 * after the script's delay, and the three queries read the script directly. The token comes from
 * the script if it has one, and otherwise from the phone's memory, in the form that suits its
 * kind.
 */
#include "services/simulated/Phone.hpp"

namespace services::simulated {
namespace {

class Push : public PushService {
public:
    explicit Push(const Phone& phone) : mPhone(phone) {}

    bool isSupported() const override { return script().pushSupported; }
    bool areNotificationsAvailable() const override { return script().notificationsAvailable; }
    bool areNotificationsEnabled() const override { return script().notificationsEnabled; }

    void init(const std::string& /*appId*/, const std::string& /*senderProject*/) override {
        display("registering for notifications");
        if (script().pushRegistrationFails)
            later(this, [this] { announce(REGISTRATION_FAILED); });
        else
            later(this, [this] { announce(TOKEN_REGISTERED, token()); });
    }

    void setTags(const std::map<std::string, std::string>& tags) override {
        for (const auto& [name, value] : tags)
            display("push tag {} = {}", name, value);
    }

private:
    [[nodiscard]] std::string token() const {
        if (!script().pushToken.empty())
            return script().pushToken;
        // The same purpose gives the same digits on each run, so the phone keeps its token.
        std::string digits = mPhone.uniqueText("push", 64);
        if (mPhone.kind != DeviceKind::Ios)
            return digits;

        constexpr std::size_t GROUP = 8;
        std::string grouped = "<";
        // A blank goes before digits 8, 16 and so on, but not before the first: 64 digits become 8
        // groups with 7 blanks, 73 characters with the brackets.
        for (std::size_t at = 0; at < digits.size(); ++at) {
            if (at > 0 && at % GROUP == 0)
                grouped += ' ';
            grouped += digits[at];
        }
        return grouped + ">";
    }

    Phone mPhone;
};

} // namespace

void addPush(Device& device, const Phone& phone) {
    device.push = std::make_unique<Push>(phone);
}

} // namespace services::simulated
