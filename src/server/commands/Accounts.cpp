// Commands about the sender alone: login, name, settings, look and coins; and the game data.

#include "server/TurnCheck.hpp"
#include "server/commands/Commands.hpp"

#include <fmt/core.h>

namespace server::commands {

using rt::Json;

namespace {

/// Continues a guest under the sender's id. What that id gathered before its first login
/// (challenges it was sent, requests that came early) is added, so nothing of either is lost.
void carryOverGuest(Call& call) {
    World& world = call.world;
    const User early = call.user;
    std::optional<User> guest = world.users.find(call.request.text("oldid"));
    if (early.hasAccount() || !guest || guest->kind != KIND_GUEST)
        return;
    world.challenges.transfer(early, *guest);
    world.quickGames.transfer(early, *guest);
    world.users.remove(early);

    guest->id = early.id;
    guest->gain(early.coins - world.catalogue.startingCoins, early.xp);
    guest->wins += early.wins;
    guest->losses += early.losses;
    guest->ties += early.ties;
    guest->nameCall = early.nameCall;
    if (early.nameCall != 0)
        guest->name = early.name;
    world.users.markSeen(*guest, call.now);
    call.user = *guest;
}

} // namespace

Json login(Call& call) {
    const std::string& kind = call.request.text("deviceID");
    if (kind != KIND_GUEST && kind != KIND_EMAIL && kind != KIND_SOCIAL)
        return refuse("deviceID must be deviceID, email or facebook");
    // A guest types the name; other names come from an address or a profile that the player
    // cannot shorten, so they are cut rather than refused.
    const std::string_view name = firstCharacters(call.request.text("name"), MAX_NAME_CHARACTERS);
    if (kind == KIND_GUEST && name != call.request.text("name"))
        return refuse(fmt::format("name is longer than {} characters", MAX_NAME_CHARACTERS));

    carryOverGuest(call);
    User& user = call.user;
    const std::int64_t renameLead = user.nameCall - call.request.integer("callid");
    if (!name.empty() && (renameLead <= 0 || renameLead > OVERTAKING_CALLS))
        user.name = name;
    user.nameCall = 0;
    user.kind = kind;
    call.world.users.saveIdentity(user);
    call.world.users.save(user);
    call.world.replies.startLogin(call.request);
    Json reply = withUserData(user);
    reply["record"] = user.winRecord();
    return reply;
}

Json updateName(Call& call) {
    call.user.name = call.request.text("name");
    call.user.nameCall = call.request.integer("callid");
    call.world.users.save(call.user);
    return {};
}

Json updateSettings(Call& call) {
    struct Setting {
        const char* name;
        std::int64_t User::*field;
        int max;
    };
    for (const auto& [name, field, max] : {Setting{"sound", &User::sound, 100}, Setting{"music", &User::music, 100},
                                           Setting{"notification", &User::notification, 1}}) {
        const Json& value = rt::json::member(call.request.object(), name);
        if (const auto number = wholeNumber(value, 0, max))
            call.user.*field = *number;
        else if (!value.is_null())
            return refuse(fmt::format("{} must be a whole number from 0 to {}", name, max));
    }
    call.world.users.save(call.user);
    return withUserData(call.user);
}

Json updateToken(Call& call) {
    call.world.users.savePushToken(call.user, call.request.text("token"));
    return {};
}

Json updateLook(Call& call) {
    if (auto complaint = checkLook(call.request.object(), call.world.catalogue.items))
        return refuse(*complaint);
    call.user.look = shootout::Look::fromJson(call.request.object()).toJson().dump();
    call.world.users.save(call.user);
    return {};
}

Json gainCoins(Call& call) {
    call.user.gain(call.request.integer("coins"), 0);
    call.world.users.save(call.user);
    return withUserData(call.user);
}

// The coins of a purchase or a video arrive with "gainCoins"; these two are only notices.

Json notePurchase(Call& call) {
    if (!call.world.catalogue.products.contains(call.request.text("name")))
        return refuse("no such product");
    return {};
}

Json noteVideo(Call& /*call*/) {
    return {};
}

Json gameData(Call& call) {
    Json reply = call.world.catalogue.gameData;
    for (const std::string& path : call.dailyPaths)
        reply["dailyFiles"].push_back(std::string(call.origin) + path);
    return reply;
}

} // namespace server::commands
