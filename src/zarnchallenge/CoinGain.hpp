// What every reply to gainCoins leads to.
#pragma once

#include <string>

namespace zarn {

/// Takes over the reply's user data and shows its coins in the footer, even while a match has stopped the footer's
/// own updates. A failed reply changes nothing.
void applyCoinGain(const std::string& bytes);

} // namespace zarn
