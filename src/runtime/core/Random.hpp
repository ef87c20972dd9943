// Random numbers. The game draws all of its own from Random::get(), so one seed repeats a whole run.
#pragma once

#include <cstdint>

namespace rt {

class Random {
public:
    /// The game thread's source. Other threads make their own.
    [[nodiscard]] static Random& get();

    /// Seeded by the system.
    Random();
    explicit Random(std::uint64_t seed) : mState(seed) {}

    void seed(std::uint64_t seed) { mState = seed; }

    [[nodiscard]] std::uint64_t next();
    /// From 0 up to, but not including, 1.
    [[nodiscard]] double fraction();
    /// From 0 to count - 1; 0 when the count is not positive.
    [[nodiscard]] int below(int count);

private:
    std::uint64_t mState;
};

} // namespace rt
