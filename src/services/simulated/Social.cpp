/*
 * Simulates a social network with one user, a fixed circle of friends and a session kept in the
 * phone's memory. Results are worked out when a request is made and delivered after the script's
 * delay, through notices for logging in and out and through callbacks for the rest. Graph requests
 * and the profile share one function, so the script's failures and a closed session affect both.
 */
#include "runtime/core/Text.hpp"
#include "services/simulated/Phone.hpp"

#include <nlohmann/json.hpp>

#include <array>

namespace services::simulated {
namespace {

using rt::Json;
using Text = const std::string&;

struct Acquaintance {
    const char* name;
    bool installed;
};

constexpr std::array<Acquaintance, 6> FRIENDS{
    {{"Amara", true}, {"Björn", true}, {"Chloé", true}, {"Dev", false}, {"Esi", false}, {"Farid", false}}};
constexpr std::array FIRST_NAMES{"Alex", "Billie", "Charlie", "Frankie", "Jamie",
                                 "Kim",  "Morgan", "Noor",    "Robin",   "Sam"};
// Friends are numbered from here by their place in the list: Amara gets ...001, Farid ...006 and
// the first extra friend ...007. Inserting a name would shift the ids after it.
constexpr long long FIRST_FRIEND_ID = 900'000'000'000'001;
constexpr const char* SESSION = "socialSession";

Json failure(const char* message) {
    return {{"error", {{"message", message}}}};
}

Json friendList() {
    Json list = Json::array();
    const auto add = [&](Text name, bool installed) {
        Json entry{{"id", std::to_string(FIRST_FRIEND_ID + std::ssize(list))}, {"first_name", name}};
        // The key is left out, not set to false, for a friend without the game; invited relies on
        // its absence.
        if (installed)
            entry["installed"] = true;
        list.push_back(std::move(entry));
    };
    for (const auto& [name, installed] : FRIENDS)
        add(name, installed);
    for (int extra = 1; extra <= script().extraFriends; ++extra)
        add(fmt::format("Friend {}", extra), true);
    return list;
}

/// Those that the request names or, given the choice, every friend who lacks the game.
Json invited(const Json& request) {
    // A list such as "12,34" becomes two ids, which are not checked against the friends.
    if (const std::string to = rt::json::toText(rt::json::member(request, "to")); !to.empty())
        return rt::split(to, ',');
    // With the friends above this gives Dev, Esi and Farid; extra friends all have the game and
    // never appear here.
    Json ids = Json::array();
    for (const Json& entry : friendList())
        if (!entry.contains("installed"))
            ids.push_back(entry["id"]);
    return ids;
}

class Social : public SocialNetwork {
public:
    explicit Social(const Phone& phone) : mPhone(phone) {}

    bool isSupported() const override { return script().socialSupported; }
    bool isAuthenticated() const override { return !mPhone.memory.get(SESSION).empty(); }
    // Derived from the phone and a fixed purpose, so logging out and in again gives the same
    // token.
    std::string accessToken() const override { return isAuthenticated() ? mPhone.uniqueText("access", 48) : ""; }

    void init(Text /*appId*/) override {}

    void authenticate(Text readPermissions) override {
        display("social login asking for {}", readPermissions);
        later(this, [this, outcome = script().socialLogin] {
            if (outcome == Outcome::Succeeds) {
                // The session opens only now, before the notice, so listeners to LOGGED_IN already
                // find a token.
                mPhone.memory.set(SESSION, "open");
                announce(LOGGED_IN);
            } else {
                announce(outcome == Outcome::Cancelled ? LOGIN_CANCELLED : LOGIN_FAILED);
            }
        });
    }

    void requestReadPermissions(Text permissions) override {
        display("social network asking for {}", permissions);
        // Any outcome but Succeeds counts as a refusal here, since there is no separate notice for
        // cancelling.
        const bool granted = script().socialLogin == Outcome::Succeeds;
        later(this, [this, granted] { announce(granted ? READ_PERMISSIONS_UPDATED : READ_PERMISSIONS_FAILED); });
    }

    void logOut() override {
        // Closed at once, unlike the login: isAuthenticated is false before LOGGED_OUT arrives.
        mPhone.memory.set(SESSION, "");
        later(this, [this] { announce(LOGGED_OUT); });
    }

    void graphRequest(Text path, Text method, const Parameters& parameters, ReplyCallback callback) override {
        // The query may hold the access token.
        const std::string node = path.substr(0, path.find('?'));
        display("graph {} {} {}", method, node, rt::json::dump(parameters));
        // The answer is computed here, so logging out during the delay does not change it.
        reply(std::move(callback), graph(node, method));
    }

    void requestProfile(ReplyCallback callback) override {
        // The profile arrives as the only element of an array, and a failure takes the same place.
        reply(std::move(callback), Json::array({graph("/me", "GET")}));
    }

    void requestAdvertisingId(std::function<void(Text)> callback) override {
        later(this, [callback = std::move(callback), id = mPhone.uniqueText("advertising", 32)] { callback(id); });
    }

    void showRequestDialog(Text message, Text title, const Json& request, DialogCallback callback) override {
        display("request dialog \"{}\" \"{}\" {}", title, message, rt::json::dump(request));
        // Recipients and outcome are fixed when the dialog opens. A finished dialog hands back the
        // ids under "to", which is how the caller learns whom the user invited.
        later(this, [callback = std::move(callback), to = invited(request), outcome = script().invitation] {
            if (outcome == Outcome::Succeeds)
                callback(DialogEnding::Finished, {{"to", to}});
            else if (outcome == Outcome::Cancelled)
                callback(DialogEnding::Cancelled, {{"cancel", true}});
            else
                callback(DialogEnding::Failed, failure("the dialog could not be shown"));
        });
    }

private:
    void reply(ReplyCallback callback, Json data) {
        // A request without a callback is still logged, but nothing is scheduled for it.
        if (callback)
            later(this, [callback = std::move(callback), data = std::move(data)] { callback(data); });
    }

    // The scripted failures come first, then the session, then method and path, so a path is
    // judged only for a request that could succeed. Nothing yields a null value, not an empty
    // object.
    [[nodiscard]] Json graph(Text node, Text method) const {
        if (script().graph == GraphOutcome::Nothing)
            return {};
        // Here the error lies one level deeper than in the other failures, so callers have to look
        // in both places.
        if (script().graph == GraphOutcome::ErrorInBody)
            return {{"body", failure("the request failed")}};
        if (script().graph == GraphOutcome::Error || !isAuthenticated())
            return failure("the request failed");

        // Posting succeeds for any path and changes nothing that a later request would show.
        if (method == "POST")
            return {{"success", true}};
        if (node == "/me/friends")
            return {{"data", friendList()}};
        return node == "/me" ? profile() : failure("unknown path");
    }

    [[nodiscard]] Json profile() const {
        // Fifteen digits, the same on each run of this phone, because they come from its memory.
        const std::string id = "10" + mPhone.uniqueText("social", 13, "0123456789");
        // The last digit picks the name: an id that ends in 3 belongs to Frankie. The list needs
        // all ten names, or `at` would throw for some phones.
        const std::string name = FIRST_NAMES.at(static_cast<std::size_t>(id.back() - '0'));
        return {{"id", id},
                {"first_name", name},
                {"last_name", "Trevelyan"},
                {"email", fmt::format("{}.{}@example.com", rt::toLower(name), id)},
                {"birthday", "06/21/1994"},
                {"location", {{"name", "Penvarro"}}},
                {"locale", "en_GB"}};
    }

    Phone mPhone;
};

} // namespace

void addSocialNetwork(Device& device, const Phone& phone) {
    device.social = std::make_unique<Social>(phone);
}

} // namespace services::simulated
