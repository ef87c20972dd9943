/*
 * Creates an owner's token on the first tie to it; later ties share that same token.
 */
#include "runtime/core/Owner.hpp"

namespace rt {

Tie::Tie(const Owner* owner) : mOwner(owner) {
    if (!owner)
        return;
    if (!owner->mToken)
        owner->mToken = std::make_shared<const bool>(true);
    mToken = owner->mToken;
}

std::shared_ptr<const Owner> Tie::keepAlive() const {
    return mOwner->keepAlive();
}

} // namespace rt
