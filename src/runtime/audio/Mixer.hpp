// The sound device. It is shared with other programs, and the game runs silent when there is none.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace rt {

class Mixer {
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    [[nodiscard]] static bool isOpen();

    /// Shows the listener everything that goes to the device, on the audio thread. An empty one ends it.
    void setMonitor(std::function<void(std::span<const std::int16_t> samples)> monitor);

private:
    std::function<void(std::span<const std::int16_t>)> mMonitor;
};

} // namespace rt
