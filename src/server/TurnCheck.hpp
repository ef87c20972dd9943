// Judges the state that a player sends with a turn.
//
// The sent state is never stored. The new picks are taken from it and played on the stored state
// by the shared rules, and the turn is accepted only when the two agree.
#pragma once

#include "server/Request.hpp"
#include "shootout/GameItems.hpp"
#include "shootout/MatchView.hpp"

namespace server {

/// Refuses a record whose five look indices are not all there and in range.
[[nodiscard]] Complaint checkLook(const rt::Json& record, const shootout::GameItems& items);

/// Whether `sent` is the state after a turn of `side` that `stored` already holds.
[[nodiscard]] bool isStoredTurn(const rt::Json& stored, const rt::Json& sent, shootout::Side side);

/// Plays the turn that `sent` holds on `stored`, which is of no use after a complaint.
[[nodiscard]] Complaint playTurn(rt::Json& stored, const rt::Json& sent, shootout::Side side,
                                 const shootout::GameItems& items);

} // namespace server
