/*
 * Plays one user of the game server, building each command as a query, sending it as a GET and
 * reading the JSON reply. The game commands go through call(): query() adds the user and a fresh
 * call id, url() encodes the result, get() fetches it and send() parses it. One curl handle serves
 * all of a client's requests, so a client must not be used by two threads at once.
 */
#include "support/server/Client.hpp"

#include "shootout/MatchState.hpp"

#include <curl/curl.h>

namespace support {

using rt::Json;
using rt::json::member;
using server::Query;

shootout::RoundPicks picksScoring(int goals) {
    shootout::RoundPicks picks;
    picks.saves.fill(shootout::Dive::Right);
    for (int kick = 0; kick < 5; ++kick) {
        picks.shots.at(kick) = {-200 + 10 * kick, 60 - 30 * kick};
        // For 2 goals the powers are 100, 100, 0, 0, 0; from 5 goals up, all five are 100.
        picks.power.at(kick) = kick < goals ? 100 : 0;
    }
    return picks;
}

Json afterTurn(Json state, const shootout::RoundPicks& picks) {
    // The state came in by value, so the caller's own stays as it was.
    shootout::MatchState(state).submit({{.skin = 1, .hair = 58, .eyes = 2, .mouth = 3, .country = 1}, {0}}, {}, picks);
    return state;
}

Query turnKeys(const std::string& gameId, const Json& state, int coins) {
    return {{"gameID", gameId},
            {"state", state.dump()},
            {"action", "Somebody has selected their Actions."},
            {"coins", std::to_string(coins)},
            {"quickgame", "false"}};
}

Client::Client(std::string endpoint, std::string id)
    : mEndpoint(std::move(endpoint)), mId(std::move(id)), mCurl(curl_easy_init(), curl_easy_cleanup) {}

Query Client::query(const std::string& command, Query keys) {
    // insert() does not overwrite a key that the caller gave. The count rises before use, so the
    // first id is 1001 unless setCallCount() changed it; sending one query twice repeats its id.
    keys.insert({{"version", "1"},
                 {"userid", mId},
                 {"callid", std::to_string(++mCallCount)},
                 {"appid", "Zarn: Penvarro"},
                 {"cmd", command}});
    return keys;
}

Query Client::loginQuery(const std::string& kind, const std::string& oldId) {
    return query("login",
                 {{"oldid", oldId}, {"name", mId}, {"deviceID", kind}, {"platform", "desktop"}, {"email", ""}});
}

HttpReply Client::get(const std::string& url, const std::string& hostHeader) {
    const curl_write_callback append = [](char* data, std::size_t, std::size_t size, void* body) {
        static_cast<std::string*>(body)->append(data, size);
        return size;
    };
    // Curl does not copy this list, so it must live until the transfer ends.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        hostHeader.empty() ? nullptr : curl_slist_append(nullptr, ("Host: " + hostHeader).c_str()),
        curl_slist_free_all);
    HttpReply reply;
    CURL* curl = mCurl.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Keeps curl from resolving "/../" before sending.
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Options stay on the handle between calls. Setting null clears the previous request's header
    // list, which is freed by then, and the next option clears an old local address likewise.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    // The prefix makes curl take the rest as an address or host name, not as the name of a network
    // interface.
    curl_easy_setopt(curl, CURLOPT_INTERFACE, mLocalAddress.empty() ? nullptr : ("host!" + mLocalAddress).c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    // On failure the status stays 0, though part of a body may have been collected.
    if (curl_easy_perform(curl) == CURLE_OK)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    return reply;
}

std::string Client::url(const Query& query) {
    std::string url = mEndpoint;
    char separator = '?';
    for (const auto& [key, value] : query) {
        const std::unique_ptr<char, decltype(&curl_free)> encoded(
            curl_easy_escape(mCurl.get(), value.c_str(), static_cast<int>(value.size())), curl_free);
        // The first pair gets the question mark and later ones an ampersand, as in "?a=1&b=x%20y".
        // Only values are escaped, so keys must already be fit for a URL.
        url += std::exchange(separator, '&') + key + '=' + encoded.get();
    }
    return url;
}

Json Client::send(const Query& query) {
    const HttpReply reply = get(url(query));
    return reply.status == 200 ? rt::json::parse(reply.body) : Json();
}

Json Client::login(const std::string& kind, const std::string& oldId) {
    return send(loginQuery(kind, oldId));
}

std::string Client::challenge(const std::string& friendId, int rounds) {
    const Json initial{{"maxrounds", rounds}, {"data", Json::object()}};
    return rt::json::toText(
        member(call("challenge", {{"friendID", friendId}, {"friendName", "Friend"}, {"state", initial.dump()}}), "id"));
}

Json Client::state(const std::string& gameId) {
    return member(call("challengeinfo", {{"challengeID", gameId}}), "state");
}

Json Client::play(const std::string& gameId, int goals, int coins) {
    // Makes two requests: the state is fetched first, under the lower call id, then sent back with
    // the new picks added.
    return call("updatechallengedata", turnKeys(gameId, afterTurn(state(gameId), picksScoring(goals)), coins));
}

Json Client::complete(const std::string& gameId, int completed) {
    return call("completechallengedata",
                {{"gameID", gameId}, {"completed", std::to_string(completed)}, {"action", "I Won the game!"}});
}

Json Client::list(const char* which) {
    return member(member(call("challengeData"), "challenges"), which);
}

int Client::coins() {
    // The fallback of -1 sets a missing count apart from a balance of 0.
    return rt::json::toInt(member(member(call("challengeData"), "userdata"), "coins"), -1);
}

} // namespace support
