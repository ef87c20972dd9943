// How the server's replies name a player.
#pragma once

#include "runtime/core/Json.hpp"

namespace zarn {

struct PlayerRef {
    std::string id;
    std::string deviceid; ///< the kind of id; "facebook" for a player whom social notices can reach
    std::string name;

    [[nodiscard]] static PlayerRef read(const rt::Json& value);
};

struct PlayerActivity {
    std::string userid;
    std::string deviceid;
    std::int64_t lastTime = 0; ///< Unix time in seconds
};

} // namespace zarn
