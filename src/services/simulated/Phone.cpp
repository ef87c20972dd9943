#include "services/simulated/Phone.hpp"

#include "runtime/core/Random.hpp"
#include "runtime/core/Text.hpp"

namespace services::simulated {

std::string Phone::uniqueText(std::string_view purpose, int length, std::string_view alphabet) const {
    // Not from the game's random source: two profiles that run with one seed are still two phones.
    if (memory.get("serial").empty())
        memory.set("serial", std::to_string(rt::Random().next()));

    rt::Random random(0);
    for (const char c : memory.get("serial") + std::string(purpose))
        random.seed(random.next() ^ static_cast<unsigned char>(c));

    std::string text;
    for (int i = 0; i < length; ++i)
        text += alphabet[random.next() % alphabet.size()];
    return text;
}

int Phone::count(const std::string& name) const {
    const int counted = rt::truncateToInt(rt::parseNumber(memory.get(name)).value_or(0) + 1);
    memory.set(name, std::to_string(counted));
    return counted;
}

} // namespace services::simulated
