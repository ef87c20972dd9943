/*
 * Parses the server's bytes once, in the constructor, and reads typed values from the resulting
 * record on demand. ok and hasError judge the outcome, and the other methods pick out single
 * members or whole lists. Lists go through readObjects, which is given a function that reads one
 * entry.
 */
#include "zarnchallenge/Data/Reply.hpp"

#include <nlohmann/json.hpp>

namespace zarn {

namespace {

using rt::json::toInt;
using rt::json::toText;

/// Reads the objects of a list, and passes over whatever else it holds.
template <class Read>
auto readObjects(const rt::Json& list, Read read) {
    std::vector<decltype(read(list))> result;
    for (const rt::Json& entry : rt::json::elements(list)) {
        // An entry such as null or a number is dropped, so the result can be shorter than the
        // list.
        if (entry.is_object())
            result.push_back(read(entry));
    }
    return result;
}

ChallengeRecord readChallenge(const rt::Json& entry) {
    return ChallengeRecord(entry);
}

PlayerActivity readActivity(const rt::Json& entry) {
    return {.userid = toText(rt::json::member(entry, "userid")),
            .deviceid = toText(rt::json::member(entry, "deviceid")),
            .lastTime = rt::json::toInt64(rt::json::member(entry, "last_time"))};
}

} // namespace

Reply::Reply(std::string_view bytes) : Record(rt::json::parse(bytes)) {}

bool Reply::ok() const {
    const rt::Json& status = member("status");
    // A JSON true does not equal the number 1, so both forms need a test; 2 or the text "1" fails.
    return (status.is_boolean() && status.get<bool>()) || status == 1;
}

bool Reply::hasError() const {
    const rt::Json& error = member("error");
    // Text is tested only for being empty, so "false" or "0" counts as an error, and so does an
    // empty object below.
    if (error.is_string())
        return !toText(error).empty();
    return error.is_structured() || rt::json::toBool(error);
}

std::optional<WinRecord> Reply::record() const {
    const rt::Json& record = member("record");
    if (!record.is_object())
        return std::nullopt;
    const auto count = [&](std::string_view name) { return toInt(rt::json::member(record, name)); };
    return WinRecord{.wins = count("wins"), .losses = count("losses"), .ties = count("ties")};
}

ChallengeList Reply::challenges() const {
    const rt::Json& lists = member("challenges");
    return {.active = readObjects(rt::json::member(lists, "active"), readChallenge),
            .completed = readObjects(rt::json::member(lists, "completed"), readChallenge)};
}

ChallengeRecord Reply::quickGame() const {
    return ChallengeRecord(rt::json::element(member("games"), 0));
}

std::optional<PlayerRef> Reply::randomOpponent() const {
    // Keeps an absent opponent apart from one whose texts are empty.
    if (!member("friend").is_object())
        return std::nullopt;
    return PlayerRef::read(member("friend"));
}

std::vector<PlayerRef> Reply::randomFriends() const {
    return readObjects(member("randomfriends"), PlayerRef::read);
}

std::vector<PlayerActivity> Reply::friends() const {
    return readObjects(member("friends"), readActivity);
}

} // namespace zarn
