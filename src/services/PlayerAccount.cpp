/*
 * Keeps one player record in memory and mirrors it as JSON in a file. init() makes the record and
 * restores it; before that there is no player to log in. Logging in and saving write at once,
 * while queued saves wait for the clock or for flush(). Each write merges the record's fields into
 * the text last read or written, and outcomes are handed to the callbacks through the clock.
 */
#include "services/PlayerAccount.hpp"

#include "runtime/core/Files.hpp"
#include "runtime/core/Immortal.hpp"
#include "runtime/core/Log.hpp"
#include "services/StoredObject.hpp"

#include <nlohmann/json.hpp>

namespace services {
namespace {

constexpr const char* PLAYER = "player";
constexpr const char* NOT_SAVED = "the player record cannot be saved";

// The constructor of PlayerRecord is protected, so a derived type is needed to make a plain one
// when no player class was set.
struct PlainRecord : PlayerRecord {};

} // namespace

PlayerAccount& PlayerAccount::getInstance() {
    static rt::Immortal<PlayerAccount> instance;
    return *instance;
}

void PlayerAccount::init(const std::string& gameId, const std::string& /*gameKey*/, const std::string& version) {
    flush();
    mGameId = gameId;
    mVersion = version;
    mPlayer = mMakeRecord ? mMakeRecord() : std::make_unique<PlainRecord>();
    // Without this pointer the record's own save and refresh calls do nothing.
    mPlayer->mAccount = this;

    // The check asks mPlayer whether the stored fields fit, so the record has to exist by now. If
    // nothing usable comes back, saving stays off and the record is restored from an empty object.
    const auto stored = readStoredObject(mFile, [this](const rt::Json& file) { return holdsPlayer(file); });
    mIsSaving = stored && !mFile.empty();
    restore(stored.value_or(rt::Json::object()));
}

void PlayerAccount::loginWithKey(const std::string& key, Completed onComplete, Failed onError) {
    logIn(PlayerRecord::AUTH_KEY, key, std::move(onComplete), std::move(onError));
}

void PlayerAccount::loginWithEmail(const std::string& address, Completed onComplete, EmailFailed onError) {
    const EmailVerdict verdict = mEmailCheck ? mEmailCheck(address) : EmailVerdict::Accepted;
    const bool confirmationSent = verdict == EmailVerdict::ConfirmationSent;
    // Adapts the two-argument callback to the form that logIn() and answer() take, with the
    // verdict bound in.
    Failed failed = [onError = std::move(onError), confirmationSent](const std::string& message) {
        if (onError)
            onError(message, confirmationSent);
    };

    if (verdict == EmailVerdict::Accepted)
        logIn(PlayerRecord::AUTH_EMAIL, address, std::move(onComplete), std::move(failed));
    else
        answer(confirmationSent ? "the address awaits confirmation" : "the address was refused", {}, std::move(failed));
}

void PlayerAccount::logIn(const char* type, const std::string& id, Completed onComplete, Failed onError) {
    if (!mPlayer || id.empty()) {
        answer("nobody to log in", {}, std::move(onError));
        return;
    }
    // The old pair is kept so that a failed write can put both back, and the record does not claim
    // a login that was not stored.
    const std::string oldType = std::exchange(mPlayer->mAuthType, type);
    const std::string oldId = std::exchange(mPlayer->mAuthId, id);
    const bool saved = write();
    if (!saved) {
        mPlayer->mAuthType = oldType;
        mPlayer->mAuthId = oldId;
    }
    answer(saved ? "" : NOT_SAVED, std::move(onComplete), std::move(onError));
}

void PlayerAccount::refresh(Completed onComplete, Failed onError) {
    std::string error;
    std::error_code missing;
    if (mIsSaving && std::filesystem::exists(mFile, missing)) {
        // The file's content is taken up only while the record still equals mStored. If coins went
        // from 5 to 7 without a save, the 7 stays, and the caller still gets a success.
        const rt::Json stored = rt::json::parse(readStoredBytes(mFile).value_or(""));
        if (!holdsPlayer(stored))
            error = "the stored player cannot be read";
        else if (serialise() == mStored)
            restore(stored);
    }
    answer(error, std::move(onComplete), std::move(onError));
}

void PlayerAccount::save(Completed onComplete, Failed onError) {
    answer(write() ? "" : NOT_SAVED, std::move(onComplete), std::move(onError));
}

void PlayerAccount::queueSave(double delaySeconds) {
    // At most one save is queued: ten requests in one frame cost one write, and a new request also
    // replaces a pending retry.
    rt::Clock::get().cancel(mQueuedSave);
    mQueuedSave = rt::Clock::get().after(delaySeconds, this, &PlayerAccount::flush);
}

void PlayerAccount::flush() {
    if (mQueuedSave == rt::TimerId::None)
        return;
    // The id is reset before writing, because a failure queues a new save and stores its id here.
    rt::Clock::get().cancel(std::exchange(mQueuedSave, rt::TimerId::None));
    if (!write())
        queueSave(RETRY_SECONDS);
}

void PlayerAccount::stopSaving() {
    // Must come before the flag is cleared, since write() does nothing afterwards and a queued
    // change would be lost.
    flush();
    mIsSaving = false;
}

bool PlayerAccount::holdsPlayer(const rt::Json& stored) const {
    const rt::Json& player = rt::json::member(stored, PLAYER);
    return player.is_object() && mPlayer->fits(player);
}

void PlayerAccount::restore(const rt::Json& stored) {
    mPlayer->read(rt::json::member(stored, PLAYER));
    // serialise() builds on mStored, so the raw text goes in first. The second assignment adds the
    // game, the version and fields that the file lacked; from then on a difference means a changed
    // field, which refresh() relies on.
    mStored = rt::json::dump(stored);
    mStored = serialise();
}

std::string PlayerAccount::serialise() const {
    rt::Json stored = rt::json::parse(mStored);
    stored["game"] = mGameId;
    stored["version"] = mVersion;
    mPlayer->writeInto(stored[PLAYER]);
    return rt::json::dump(stored);
}

bool PlayerAccount::write() {
    // Counts as success, so that a run without saving neither reports errors nor retries.
    if (!mIsSaving)
        return true;
    std::string bytes = serialise();
    const bool written = rt::writeFileAtomically(mFile, bytes);
    // mStored moves on only with the file, so after a failure the changes still count as unsaved.
    // The warning appears once for a row of failures.
    if (written)
        mStored = std::move(bytes);
    else if (!mLastWriteFailed)
        rt::log::warning("Cannot save the player to {}", mFile.string());
    mLastWriteFailed = !written;
    return written;
}

void PlayerAccount::answer(std::string error, Completed onComplete, Failed onError) {
    rt::Clock::get().after(
        0, this, [error = std::move(error), onComplete = std::move(onComplete), onError = std::move(onError)] {
            if (error.empty() && onComplete)
                onComplete();
            else if (!error.empty() && onError)
                onError(error);
        });
}

} // namespace services
