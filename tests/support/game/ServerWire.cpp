/*
 * Relays the game's requests to the real server and lets a test stop, replace or damage them on
 * the way. mFront calls pass() on a thread for each connection; pass() numbers the request, waits
 * while its command is held or delayed, then gives a scripted answer or goes on to fetch() or
 * suffer(). The test's thread changes the rules meanwhile, so mMutex guards the shared state, and
 * changes that can free a waiting request notify mRestored. The mutex is never held during a
 * fetch, so requests can overtake one another.
 */
#include "support/game/ServerWire.hpp"

#include "runtime/core/Text.hpp"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

namespace support {

namespace {

std::string decode(const std::string& text) {
    int length = 0;
    // The length is passed back separately, so a decoded zero byte does not end the value. Curl
    // leaves a plus sign as it is.
    const std::unique_ptr<char, decltype(&curl_free)> bytes(
        curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length), curl_free);
    return {bytes.get(), static_cast<std::size_t>(length)};
}

ServerWire::Query queryOf(const std::string& target) {
    ServerWire::Query query;
    // Without a question mark, find() gives npos, and adding 1 wraps to 0, so the whole target is
    // split. Pairs without an equals sign are dropped, a repeated key keeps its last value, and
    // only values are decoded.
    for (const std::string& pair : rt::split(target.substr(target.find('?') + 1), '&')) {
        if (const std::size_t sign = pair.find('='); sign != std::string::npos)
            query[pair.substr(0, sign)] = decode(pair.substr(sign + 1));
    }
    return query;
}

std::size_t collect(char* bytes, std::size_t, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    // Any other number would make curl abort the transfer.
    return count;
}

/// What the game gets of a request that has no answer.
WebServer::Reply dropped() {
    return {.status = 0};
}

} // namespace

// mFront is declared last, so it starts once the other members exist and stops before they go; its
// threads use them through pass().
ServerWire::ServerWire(std::string serverUrl)
    : mServerUrl(std::move(serverUrl)), mFront([this](const std::string& target) { return pass(target); }) {}

ServerWire::~ServerWire() {
    // Frees the requests still blocked in pass(). Stopping mFront waits for its threads, so one
    // left waiting would hang the destructor.
    const std::lock_guard lock(mMutex);
    mHeld.clear();
    mDelays.clear();
    mRestored.notify_all();
}

std::vector<ServerWire::Query> ServerWire::sent(const std::string& command) const {
    std::vector<Query> queries;
    // Requests are noted on arrival, so held, dropped and scripted ones are included.
    for (const std::string& target : mFront.requests()) {
        if (Query query = queryOf(target); query["cmd"] == command)
            queries.push_back(std::move(query));
    }
    return queries;
}

void ServerWire::answer(const std::string& command, std::string bytes) {
    const std::lock_guard lock(mMutex);
    mAnswers[command] = std::move(bytes);
}

void ServerWire::hold(const std::string& command) {
    const std::lock_guard lock(mMutex);
    mHeld.insert(command);
}

void ServerWire::delay(const std::string& command, double seconds) {
    const std::lock_guard lock(mMutex);
    mDelays[command] = seconds;
}

void ServerWire::restore(const std::string& command) {
    const std::lock_guard lock(mMutex);
    mAnswers.erase(command);
    mHeld.erase(command);
    mDelays.erase(command);
    mRestored.notify_all();
}

std::size_t ServerWire::waiting() const {
    const std::lock_guard lock(mMutex);
    // One that may go on counts as on its way at once, so that the driver waits for its answer.
    return static_cast<std::size_t>(std::ranges::count_if(
        mWaiting, [this](const auto& request) { return isStopped(request.first, request.second); }));
}

// The caller must hold mMutex. With a delay of 2, a request that arrived at 10 is stopped until
// the time reaches 12.
bool ServerWire::isStopped(const std::string& command, double arrival) const {
    const auto delay = mDelays.find(command);
    return mHeld.contains(command) || (delay != mDelays.end() && mTime < arrival + delay->second);
}

void ServerWire::setTime(double seconds) {
    const std::lock_guard lock(mMutex);
    mTime = seconds;
    if (!mDelays.empty())
        mRestored.notify_all();
}

void ServerWire::setDown(bool down) {
    const std::lock_guard lock(mMutex);
    mIsDown = down;
}

void ServerWire::spoil(std::size_t number, Fault fault) {
    const std::lock_guard lock(mMutex);
    mFaults.clear();
    // Replaces any fault still pending. After 7 arrivals, number 1 means request 8, which matches
    // the count that pass() raises before its lookup.
    mFaults[mArrived + number] = fault;
}

std::size_t ServerWire::arrived() const {
    const std::lock_guard lock(mMutex);
    return mArrived;
}

WebServer::Reply ServerWire::pass(const std::string& target) {
    const std::string command = queryOf(target)["cmd"];
    std::size_t number = 0;
    std::optional<Fault> fault;
    {
        std::unique_lock lock(mMutex);
        number = ++mArrived;
        // Checked on arrival only: a request already waiting goes on when the server is set down.
        // A dropped one still uses up its number.
        if (mIsDown)
            return dropped();
        if (const auto spoilt = mFaults.find(number); spoilt != mFaults.end())
            fault = spoilt->second;
        const double arrival = mTime;
        // The same command can wait several times over; the iterator lets each request erase
        // exactly its own entry.
        const auto place = mWaiting.emplace(command, arrival);
        mRestored.wait(lock, [&] { return !isStopped(command, arrival); });
        mWaiting.erase(place);
        // Looked up after the wait, so an answer scripted meanwhile still serves a held request.
        // This way out skips any fault and does not count in mAnswered.
        if (const auto scripted = mAnswers.find(command); scripted != mAnswers.end())
            return {.body = scripted->second};
    }
    WebServer::Reply reply = fault ? suffer(number, *fault, target) : fetch(mServerUrl + target);
    const std::lock_guard lock(mMutex);
    ++mAnswered;
    mOneAnswered.notify_all();
    return reply;
}

WebServer::Reply ServerWire::suffer(std::size_t number, Fault fault, const std::string& target) {
    using enum Fault;
    constexpr auto LONGEST_HOLD = std::chrono::seconds(2);

    if (fault == LostRequest)
        return dropped();
    if (fault == Overtaken) {
        std::unique_lock lock(mMutex);
        const std::size_t answered = mAnswered;
        // This request is not yet counted itself, so from 5 answered it waits for two others to
        // make 7. The limit, in real time, keeps it from hanging when no others come.
        mOneAnswered.wait_for(lock, LONGEST_HOLD, [&] { return mAnswered >= answered + 2; });
    }
    WebServer::Reply reply = fetch(mServerUrl + target);
    switch (fault) {
    case LostReply:
        return dropped();
    case CutShort:
        // A body of 101 bytes keeps its first 50.
        reply.body.resize(reply.body.size() / 2);
        break;
    case Rubbish:
        reply.body = fmt::format("<html><body>Gateway busy ({})</body></html>", number);
        break;
    default:
        break;
    }
    return reply;
}

WebServer::Reply fetch(const std::string& url) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    WebServer::Reply reply;
    long status = 0;
    curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_NOPROXY, "*");
    // Keeps curl from using signals, which are unsafe with several threads fetching at once.
    curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &reply.body);
    if (curl_easy_perform(transfer.get()) == CURLE_OK)
        curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    // A failed transfer must overwrite the default of 200: 0 makes WebServer close the connection
    // without an answer.
    reply.status = static_cast<int>(status);
    return reply;
}

} // namespace support
