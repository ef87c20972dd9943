#include "runtime/core/Random.hpp"

#include <random>

namespace rt {

Random& Random::get() {
    static Random random;
    return random;
}

Random::Random() {
    std::random_device device;
    mState = std::uint64_t{device()} << 32 | device();
}

// SplitMix64: unlike the standard distributions, it gives the same numbers with every library.
std::uint64_t Random::next() {
    std::uint64_t mixed = mState += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

double Random::fraction() {
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

int Random::below(int count) {
    return count > 0 ? static_cast<int>(fraction() * count) : 0;
}

} // namespace rt
