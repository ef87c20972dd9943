/*
 * Works on a table that maps names to the addresses of a record's fields, and uses it to check,
 * read and write stored JSON. The account calls fits() on a stored player before read() takes its
 * values. Requests to save or refresh are passed on to the account, and do nothing while the
 * record belongs to none.
 */
#include "services/PlayerRecord.hpp"

#include "runtime/core/Text.hpp"
#include "services/PlayerAccount.hpp"

#include <nlohmann/json.hpp>

namespace services {
namespace {

using DateTime = PlayerRecord::DateTime;

// The unnamed pointer only selects the overload by the field's type.
bool isOfKind(const rt::Json& value, const std::string*) {
    return value.is_string();
}
bool isOfKind(const rt::Json& value, const bool*) {
    return value.is_boolean();
}
// Takes int, double and DateTime fields alike, so 2.5 passes for an int field too.
bool isOfKind(const rt::Json& value, const auto*) {
    return value.is_number();
}

// Each load() hands over the field's present value as the fallback, which is how defaults set by a
// record's constructor survive.
void load(const rt::Json& value, std::string& field) {
    field = rt::json::toText(value, field);
}
void load(const rt::Json& value, bool& field) {
    field = rt::json::toBool(value, field);
}
void load(const rt::Json& value, int& field) {
    field = rt::json::toInt(value, field);
}
void load(const rt::Json& value, double& field) {
    field = rt::json::toNumber(value, field);
}
void load(const rt::Json& value, DateTime& field) {
    // Stored as milliseconds since the epoch: 1500 is one and a half seconds after it. valueOf()
    // writes the same count.
    field = DateTime(std::chrono::milliseconds(rt::json::toInt64(value, field.time_since_epoch().count())));
}

bool isWithin(std::string_view text, std::size_t maxCharacters) {
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7F; };
    // Continuation bytes of UTF-8 have the top bits 10 and are not counted. For "é", the bytes C3
    // A9, only C3 counts, which makes one character.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0U) != 0x80U; };
    return rt::isValidUtf8(text) && std::ranges::none_of(text, isControl) &&
           static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter)) <= maxCharacters;
}

rt::Json valueOf(const DateTime& field) {
    return field.time_since_epoch().count();
}
rt::Json valueOf(const auto& field) {
    return field;
}

} // namespace

PlayerRecord::PlayerRecord() {
    // The table holds addresses inside this very object, so a copied table would still point at
    // the original's fields.
    keep("authType", mAuthType);
    keep("authId", mAuthId);
}

void PlayerRecord::refresh(Completed onComplete, Failed onError) {
    if (mAccount)
        mAccount->refresh(std::move(onComplete), std::move(onError));
}

void PlayerRecord::save(Completed onComplete, Failed onError) {
    if (mAccount)
        mAccount->save(std::move(onComplete), std::move(onError));
}

void PlayerRecord::saveQueued() {
    if (mAccount)
        mAccount->queueSave();
}

void PlayerRecord::stopSaving() {
    if (mAccount)
        mAccount->stopSaving();
}

bool PlayerRecord::fits(const rt::Json& stored) const {
    const bool isOfItsKind = std::ranges::all_of(mFields, [&](const auto& named) {
        const rt::Json& value = rt::json::member(stored, named.first);
        // Null passes, so a record saved before a field was introduced still fits.
        return value.is_null() || std::visit([&](const auto* field) { return isOfKind(value, field); }, named.second);
    });
    return isOfItsKind && std::ranges::all_of(mLimits, [&](const auto& limit) {
               const rt::Json& value = rt::json::member(stored, limit.first);
               // The type is tested first because get_ref() throws for a value that is no string.
               return !value.is_string() || isWithin(value.get_ref<const std::string&>(), limit.second);
           });
}

void PlayerRecord::read(const rt::Json& stored) {
    for (const auto& named : mFields)
        std::visit([&](auto* field) { load(rt::json::member(stored, named.first), *field); }, named.second);
}

void PlayerRecord::writeInto(rt::Json& stored) const {
    // Sets only the kept names; other members of the object stay as they were.
    for (const auto& [name, field] : mFields)
        stored[name] = std::visit([](const auto* value) { return valueOf(*value); }, field);
}

} // namespace services
