// What the simulated services share: the phone's kind and memory, its pace, and its "screen" in the log.
#pragma once

#include "runtime/core/Clock.hpp"
#include "runtime/core/Log.hpp"
#include "services/Device.hpp"
#include "services/simulated/Script.hpp"

namespace services::simulated {

struct Phone {
    DeviceKind kind;
    Preferences& memory;

    /// Characters of the alphabet that are always the same for this phone and purpose, and differ on any other.
    [[nodiscard]] std::string uniqueText(std::string_view purpose, int length,
                                         std::string_view alphabet = "0123456789abcdef") const;
    /// Adds one to a number in the memory, and returns it.
    int count(const std::string& name) const;
};

template <class Call>
void later(Service* service, Call call) {
    rt::Clock::get().after(script().delaySeconds, service, std::move(call));
}

template <class... Arguments>
void display(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    rt::log::debug("[phone] {}", fmt::format(format, std::forward<Arguments>(arguments)...));
}

void addSocialNetwork(Device& device, const Phone& phone);
void addStore(Device& device, const Phone& phone);
void addAdNetworks(Device& device);
void addPush(Device& device, const Phone& phone);
void addRating(Device& device, const Phone& phone);

} // namespace services::simulated
