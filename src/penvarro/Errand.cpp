/*
 * Sends a command, waits for its reply under a timer and passes the outcome to one of two
 * callbacks. A good reply is stored in the controller first and reported to the errand after. The
 * done flag belongs to the reply handlers as well, so it outlives the errand.
 */
#include "penvarro/Errand.hpp"

#include "zarnchallenge/Data/Reply.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

namespace penvarro {

Errand::Errand(Command command, zarn::ReplyCallback onSuccess, TroubleCallback onTrouble)
    : mCommand(std::move(command)), mOnSuccess(std::move(onSuccess)), mOnTrouble(std::move(onTrouble)) {}

void Errand::send() {
    rt::Clock::get().cancelTimers(this);
    rt::Clock::get().after(PATIENCE_SECONDS, this, [this] { mOnTrouble(Trouble::NoReply); });

    mCommand([isDone = mIsDone, attempt = ++mAttempts,
              report = rt::tied(this, &Errand::answered)](const std::string& bytes, int id) mutable {
        // Once one attempt has succeeded, a later reply must not overwrite newer user data.
        if (*isDone)
            return;
        const zarn::Reply reply(bytes);
        if (reply.ok()) {
            *isDone = true;
            zarn::ZarnChallenge& controller = zarn::ZarnChallenge::getInstance();
            controller.setUserData(reply);
            controller.setRecordData(reply);
        }
        report(bytes, id, reply.ok(), attempt);
    });
}

void Errand::answered(const std::string& bytes, int id, bool ok, int attempt) {
    // If attempt 1 is refused after attempt 2 went out, 1 differs from 2 and the timer runs on.
    if (!ok && attempt != mAttempts)
        return; // a later attempt may yet succeed
    rt::Clock::get().cancelTimers(this);
    if (ok)
        mOnSuccess(bytes, id);
    else
        mOnTrouble(Trouble::Refused);
}

} // namespace penvarro
