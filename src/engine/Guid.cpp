/*
 * Makes an identifier by joining the time, the device's description, a random number and a counter
 * into one text and writing part of its SHA-1 digest in hexadecimal.
 */
#include "engine/Guid.hpp"

#include "runtime/core/Package.hpp"
#include "runtime/core/Random.hpp"

#include <fmt/core.h>
#include <openssl/sha.h>

#include <array>
#include <chrono>
#include <limits>

namespace engine {

std::string Guid::create() {
    // Lasts for the whole run, so two calls within the same millisecond still hash different
    // texts.
    static double counter = 0;
    const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    const double random = rt::Random::get().fraction() * std::numeric_limits<double>::max();
    const std::string text =
        fmt::format("{}{}{}{}", now.time_since_epoch().count(), rt::deviceDescription(), random, counter++);

    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());

    std::string guid;
    const unsigned char* next = digest.data();
    // The groups take 4 + 2 + 2 + 2 + 6 = 16 bytes; the last four of the digest's 20 stay unused.
    for (const int groupBytes : {4, 2, 2, 2, 6}) {
        if (!guid.empty())
            guid += '-';
        for (int i = 0; i < groupBytes; ++i)
            guid += fmt::format("{:02X}", *next++);
    }
    return guid;
}

} // namespace engine
