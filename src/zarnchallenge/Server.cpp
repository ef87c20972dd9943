/*
 * Turns the game's commands into URLs and hands them to a loader. The methods pass their arguments
 * as key and value pairs to send(), which appends them to serverURL() and either queues the
 * request or holds it back. setHost() and loginUser() have to come first, as they supply the
 * address, the user id and the starting call number that go into the URL. A login that brings an
 * old id holds back later commands until its reply arrives, then sends them in their original
 * order.
 */
#include "zarnchallenge/Server.hpp"

#include "engine/Network/ResourceLoader.hpp"
#include "engine/Utils.hpp"
#include "runtime/assets/Xml.hpp"
#include "runtime/core/Text.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeFacebook.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zarn {

namespace {

using Keys = std::initializer_list<std::pair<std::string_view, std::string>>;

// The URL is already complete here, so a request that waits keeps the user id and call number it
// was made with.
struct Request {
    std::string url;
    ReplyCallback callback;
    OverdueCallback overdue;
};

void queue(Request request) {
    engine::ResourceLoader loader;
    // Its call id is never used again, so nothing asks for this reply a second time.
    loader.mIsOneOff = true;
    // Only a caller that passes an overdue callback gets the time limit; for others the loader's
    // own settings stand.
    if (request.overdue) {
        loader.mPatienceSeconds = Server::PATIENCE_SECONDS;
        loader.mOnOverdue = std::move(request.overdue);
    }
    loader.getData(request.url, std::move(request.callback));
}

/// Set while a login is moving a guest to a new id. A command that overtook it would be answered as a newcomer's,
/// with no coins, experience or matches, so commands wait here for its reply.
std::optional<std::vector<Request>> waiting;

// For example, "gainCoins" with coins 50 appends "&cmd=gainCoins&coins=50". Values are
// percent-encoded, so JSON and names with blanks or ampersands survive. The command and the keys
// are not, so they must be plain words.
void send(std::string_view command, Keys keys = {}, ReplyCallback callback = {}, OverdueCallback overdue = {}) {
    std::string url = fmt::format("{}&cmd={}", Server::serverURL(), command);
    for (const auto& [key, value] : keys)
        url += fmt::format("&{}={}", key, rt::percentEncode(value));
    Request request{std::move(url), std::move(callback), std::move(overdue)};
    if (waiting)
        waiting->push_back(std::move(request));
    else
        queue(std::move(request));
}

void sendWaiting() {
    // The exchange ends the waiting before the first request goes out, so a command sent from then
    // on is queued directly and can't grow the list being walked. When nothing was waiting, the
    // loop runs over an empty list.
    for (Request& request : std::exchange(waiting, {}).value_or(std::vector<Request>()))
        queue(std::move(request));
}

} // namespace

void Server::setHost(const std::string& host) {
    // The path brings its own slash, so the host comes without a closing one.
    mUrl = host + "/games/zarn/server.php";
}

std::string Server::serverURL() {
    // More than a getter: it uses up a call number each time, so call it once per request.
    return fmt::format("{}?version={}&userid={}&callid={}&appid={}", mUrl, rt::percentEncode(mVersion),
                       rt::percentEncode(mID), ++mCallCount, rt::percentEncode(ZarnChallenge::getInstance().appID()));
}

void Server::loginUser(const std::string& id, const std::string& oldID, const std::string& name,
                       const std::string& /*appName*/, const std::string& platform, const std::string& idType,
                       const std::string& email, ReplyCallback callback) {
    // Counting on from the time of day keeps this run's URLs apart from those of the user's earlier runs.
    const auto now = std::chrono::floor<std::chrono::seconds>(engine::Utils::getTime());
    // A run that logs in at second 1000 numbers its calls from 1001. A run that starts at second
    // 1600 stays clear of it as long as the first made no more than 600 calls, about one a second.
    mCallCount = static_cast<std::uint32_t>(now.time_since_epoch().count());
    // Set before send(), so the login itself already carries the new id in its URL and the old one
    // only as "oldid".
    mID = id;
    // A second login during a move doesn't start another: it waits in line like any command and
    // goes out after the first one's reply.
    const bool isMoving = !oldID.empty() && !waiting;
    if (isMoving)
        callback = [callback = std::move(callback)](const std::string& bytes, int request) {
            // Held commands go out before the caller hears of the reply, so they stay ahead of
            // whatever its callback sends. This also has to happen when the caller gave no
            // callback, or the commands would stay held.
            sendWaiting();
            if (callback)
                callback(bytes, request);
        };
    send("login", {{"oldid", oldID}, {"name", name}, {"deviceID", idType}, {"platform", platform}, {"email", email}},
         std::move(callback));
    // Holding starts only after the login has been sent. Started earlier, it would catch the login
    // too, whose reply is what ends the waiting, and nothing would go out again.
    if (isMoving)
        waiting.emplace();
}

void Server::updateName(const std::string& name, ReplyCallback callback) {
    send("updateName", {{"name", name}}, std::move(callback));
}

void Server::updateUser(const UserData& data, ReplyCallback callback) {
    send("update", {{"data", rt::json::dump(data.json())}}, std::move(callback));
}

void Server::updateToken(const std::string& deviceToken) {
    send("updateToken", {{"token", deviceToken}});
}

void Server::updatePlayerInfo(const rt::Json& player) {
    send("updateplayerinfo", {{"player", rt::json::dump(player)}});
}

void Server::gameData(ReplyCallback callback, OverdueCallback overdue) {
    send("gameData", {}, std::move(callback), std::move(overdue));
}

void Server::challengeData(ReplyCallback callback, OverdueCallback overdue) {
    send("challengeData", {}, std::move(callback), std::move(overdue));
}

void Server::challengeUser(const std::string& friendID, const std::string& friendName, const rt::Json& state,
                           ReplyCallback callback, OverdueCallback overdue) {
    send("challenge", {{"friendID", friendID}, {"friendName", friendName}, {"state", rt::json::dump(state)}},
         std::move(callback), std::move(overdue));
}

void Server::challengeInfo(const std::string& challengeID, ReplyCallback callback, OverdueCallback overdue) {
    send("challengeinfo", {{"challengeID", challengeID}}, std::move(callback), std::move(overdue));
}

void Server::getQuickGame(ReplyCallback callback, OverdueCallback overdue) {
    send("quickgame", {}, std::move(callback), std::move(overdue));
}

void Server::updateChallangeData(const std::string& gameID, const rt::Json& state, int coins, const std::string& action,
                                 bool quickgame, ReplyCallback callback) {
    // Numbers and flags travel as text, so quickgame becomes the word "true" or "false" and coins
    // a decimal number.
    send("updatechallengedata",
         {{"gameID", gameID},
          {"state", rt::json::dump(state)},
          {"action", action},
          {"coins", std::to_string(coins)},
          {"quickgame", quickgame ? "true" : "false"}},
         std::move(callback));
}

void Server::completeChallange(const std::string& gameID, int completed, const std::string& action,
                               ReplyCallback callback) {
    send("completechallengedata", {{"gameID", gameID}, {"completed", std::to_string(completed)}, {"action", action}},
         std::move(callback));
    // Facebook is told straight away, without waiting for the server's reply or depending on it.
    ZarnChallengeFacebook::getInstance().completeChallange(gameID, completed, action);
}

void Server::completeQuickGame(int win, ReplyCallback callback) {
    send("completequickgame", {{"win", std::to_string(win)}}, std::move(callback));
}

void Server::nudgeFriend(const ChallengeRecord& game, ReplyCallback callback) {
    send("nudge", {{"gameID", game.id()}}, std::move(callback));
    // As with a completed challenge, this runs at once, even while the server command is still
    // held back by a login.
    ZarnChallengeFacebook::getInstance().nudgeGame(game);
}

void Server::gainCoins(int coins, ReplyCallback callback) {
    send("gainCoins", {{"coins", std::to_string(coins)}}, std::move(callback));
}

// The two purchase commands really are named this way round on the wire.
void Server::startPurchase(const std::string& name) {
    send("completePurchase", {{"name", name}});
}

void Server::completePurchase(const std::string& name) {
    send("startPurchase", {{"name", name}});
}

void Server::playAdColony(int coins) {
    send("playAdColony", {{"coins", std::to_string(coins)}});
}

void Server::randomGame(ReplyCallback callback, OverdueCallback overdue) {
    send("randomGame", {}, std::move(callback), std::move(overdue));
}

void Server::randomFriends(ReplyCallback callback) {
    send("randomfriends", {}, std::move(callback));
}

void Server::getFriendInfo(const std::vector<std::string>& friends, ReplyCallback callback) {
    rt::Json page;
    // The ids are wrapped in an object, so "7" and "9" travel as {"friendlist":["7","9"]} in a
    // single value; an empty list is still sent, as an empty array.
    page["friendlist"] = friends;
    send("friends", {{"friends", rt::json::dump(page)}}, std::move(callback));
}

void Server::callbackCompleted(const std::string& data, int /*id*/) {
    std::ignore = rt::parseXml(data);
}

} // namespace zarn
