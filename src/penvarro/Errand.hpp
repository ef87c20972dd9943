// A server command that the match cannot go on without. It may be sent again after a refusal or a silence, and the
// first good reply to any of the attempts counts, once. That reply's user data reach the controller even when the
// errand is gone by then.
#pragma once

#include "runtime/core/Owner.hpp"
#include "zarnchallenge/Server.hpp"

namespace penvarro {

class Errand : public rt::Owner {
public:
    static constexpr double PATIENCE_SECONDS = 10;

    enum class Trouble { Refused, NoReply };

    using Command = std::function<void(zarn::ReplyCallback)>;
    using TroubleCallback = std::function<void(Trouble)>;

    Errand(Command command, zarn::ReplyCallback onSuccess, TroubleCallback onTrouble);

    void send();

private:
    void answered(const std::string& bytes, int id, bool ok, int attempt);

    Command mCommand;
    zarn::ReplyCallback mOnSuccess;
    TroubleCallback mOnTrouble;
    int mAttempts = 0;
    std::shared_ptr<bool> mIsDone = std::make_shared<bool>(false); // shared with the replies under way
};

} // namespace penvarro
