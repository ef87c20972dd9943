// How the simulated phone and its user behave. Left alone, everything works and the user agrees to everything.
// It is read when a request is made, so a test may change it at any time.
#pragma once

#include <set>
#include <string>

namespace services::simulated {

enum class Outcome { Succeeds, Cancelled, Fails };
/// A graph request fails in three shapes.
enum class GraphOutcome { Succeeds, Error, ErrorInBody, Nothing };

struct Script {
    /// How long every answer takes.
    double delaySeconds = 0.3;

    bool socialSupported = true;
    Outcome socialLogin = Outcome::Succeeds;
    GraphOutcome graph = GraphOutcome::Succeeds;
    Outcome invitation = Outcome::Succeeds;
    /// Friends beyond the usual few, all of whom have the game.
    int extraFriends = 0;

    bool storeSupported = true;
    /// iOS: purchases are allowed. Android: billing starts.
    bool storeAvailable = true;
    /// Android's item details and inventory.
    bool storeQueriesFail = false;
    std::set<std::string> unknownProducts;
    Outcome purchase = Outcome::Succeeds;
    /// Android: purchases come with an order id. Some, such as test purchases, have none.
    bool ordersHaveIds = true;
    /// Longer than an answer takes, so the inventory that is loaded after a purchase lists it again.
    double consumeSeconds = 1;

    bool adsSupported = true;
    bool adsAvailable = true;
    /// Cancelled: the offer is declined. Fails: the video is watched but no reward granted.
    Outcome video = Outcome::Succeeds;
    int videoCoins = 25;

    bool pushSupported = true;
    bool notificationsAvailable = true;
    bool notificationsEnabled = true;
    bool pushRegistrationFails = false;
    /// Empty for the phone's own.
    std::string pushToken;
};

[[nodiscard]] Script& script();

} // namespace services::simulated
