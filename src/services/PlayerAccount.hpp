// The player-account service: keeps the local player's record in one file, and knows how that player logged in.
// Everything with a callback answers on a later frame.
#pragma once

#include "runtime/core/Clock.hpp"
#include "services/PlayerRecord.hpp"

#include <filesystem>
#include <memory>

namespace services {

class PlayerAccount : public rt::Owner {
public:
    using Completed = PlayerRecord::Completed;
    using Failed = PlayerRecord::Failed;
    using EmailFailed = std::function<void(const std::string& message, bool confirmationSent)>;

    enum class EmailVerdict { Accepted, ConfirmationSent, Refused };
    using EmailCheck = std::function<EmailVerdict(const std::string& address)>;

    static constexpr double RETRY_SECONDS = 5;

    [[nodiscard]] static PlayerAccount& getInstance();

    /// Without a file the record lasts for the run.
    explicit PlayerAccount(std::filesystem::path file = {}) : mFile(std::move(file)) {}

    /// These two take effect at the next init().
    void setFile(std::filesystem::path file) { mFile = std::move(file); }
    template <class Record>
    void setPlayerClass() {
        mMakeRecord = [] { return std::make_unique<Record>(); };
    }

    /// Restores the stored player, or makes a new guest. A file that cannot be read is set aside, with a warning.
    /// A record on the player's own disk needs no game key, so that is not kept.
    void init(const std::string& gameId, const std::string& gameKey, const std::string& version);

    /// Null before init(), and when the player is of another class.
    template <class Record = PlayerRecord>
    [[nodiscard]] Record* currentPlayer() const {
        return dynamic_cast<Record*>(mPlayer.get());
    }

    /// The current player keeps its properties, and is saved with its new authType and authId.
    void loginWithKey(const std::string& key, Completed onComplete, Failed onError);
    void loginWithEmail(const std::string& address, Completed onComplete, EmailFailed onError);
    /// Where a mail service would come in. Without one, every address is taken at its word.
    void setEmailCheck(EmailCheck check) { mEmailCheck = std::move(check); }

    /// Carries out a queued save now; for the end of the run.
    void flush();

private:
    friend class PlayerRecord;

    void refresh(Completed onComplete, Failed onError);
    void save(Completed onComplete, Failed onError);
    void queueSave(double delaySeconds = 0);
    void stopSaving();
    void logIn(const char* type, const std::string& id, Completed onComplete, Failed onError);

    [[nodiscard]] bool holdsPlayer(const rt::Json& stored) const;
    void restore(const rt::Json& stored);
    [[nodiscard]] std::string serialise() const;
    [[nodiscard]] bool write();
    /// An empty error is a success.
    void answer(std::string error, Completed onComplete, Failed onError);

    std::filesystem::path mFile;
    std::function<std::unique_ptr<PlayerRecord>()> mMakeRecord;
    std::unique_ptr<PlayerRecord> mPlayer;
    EmailCheck mEmailCheck;
    std::string mGameId;
    std::string mVersion;
    /// The record as last read or written, with the members that this version of the game does not know.
    std::string mStored;
    bool mIsSaving = false;
    bool mLastWriteFailed = false;
    rt::TimerId mQueuedSave = rt::TimerId::None;
};

} // namespace services
