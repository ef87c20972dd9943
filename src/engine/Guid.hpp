// Identifiers that no other device or run will make.
#pragma once

#include <string>

namespace engine {

class Guid {
public:
    Guid() = delete;

    /// 32 upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
    [[nodiscard]] static std::string create();
};

} // namespace engine
