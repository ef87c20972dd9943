// The five indices that dress a footballer.
#pragma once

#include "runtime/core/Json.hpp"

namespace shootout {

struct Look {
    static constexpr int SKIN_COUNT = 5;
    static constexpr int HAIR_COUNT = 59;
    static constexpr int EYES_COUNT = 5;
    static constexpr int MOUTH_COUNT = 4;

    int skin = 0;
    int hair = 0;
    int eyes = 0;
    int mouth = 0;
    int country = 0;

    /// From the user data's `player` or a match's player record. A missing member reads as 0 and
    /// ranges are not checked.
    [[nodiscard]] static Look fromJson(const rt::Json& record);
    [[nodiscard]] rt::Json toJson() const;

    bool operator==(const Look&) const = default;
};

} // namespace shootout
