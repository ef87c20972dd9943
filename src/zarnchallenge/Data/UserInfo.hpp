// The local player's record, which the player-account service keeps between runs. Coins, experience and
// challenges live on the game server.
#pragma once

#include "services/PlayerRecord.hpp"

namespace zarn {

class UserInfo : public services::PlayerRecord {
public:
    static constexpr const char* ID_DEVICE = "deviceID";
    static constexpr const char* ID_EMAIL = "email";
    static constexpr const char* ID_FACEBOOK = "facebook";

    /// What the game server takes as a user id, and as any other text it is sent: UTF-8 without control characters.
    /// A stored record beyond these could never log in, so it counts as unreadable.
    static constexpr std::size_t MAX_ID_CHARACTERS = 254;
    static constexpr std::size_t MAX_TEXT_CHARACTERS = 256;

    /// Who the player is, without settings or progress.
    struct Identity {
        std::string gameID, name, last, email, idType, gender, locale, location, birthday;
        DateTime date;
    };

    UserInfo();

    [[nodiscard]] Identity clone() const;
    void copy(const Identity& source);

    /// Plays as someone else for the rest of the run. The next run finds the stored player as it was before.
    void standIn(std::string gameID, std::string name);

    /// The id on the game server: a device id, a GUID, an e-mail address or a social id.
    [[nodiscard]] const std::string& gameID() const { return mGameID; }
    void setGameID(std::string value) { mGameID = std::move(value); }
    [[nodiscard]] const std::string& name() const { return mName; }
    void setName(std::string value) { mName = std::move(value); }
    [[nodiscard]] const std::string& last() const { return mLast; }
    void setLast(std::string value) { mLast = std::move(value); }
    [[nodiscard]] const std::string& email() const { return mEmail; }
    void setEmail(std::string value) { mEmail = std::move(value); }
    [[nodiscard]] const std::string& gender() const { return mGender; }
    void setGender(std::string value) { mGender = std::move(value); }
    [[nodiscard]] const std::string& locale() const { return mLocale; }
    void setLocale(std::string value) { mLocale = std::move(value); }
    [[nodiscard]] const std::string& location() const { return mLocation; }
    void setLocation(std::string value) { mLocation = std::move(value); }
    [[nodiscard]] const std::string& birthday() const { return mBirthday; }
    void setBirthday(std::string value) { mBirthday = std::move(value); }

    /// One of the ID_ constants; empty before the first login.
    [[nodiscard]] const std::string& idType() const { return mIdType; }
    void setIdType(std::string value) { mIdType = std::move(value); }

    /// Volumes in percent. They count only until the server's user data has arrived.
    [[nodiscard]] int music() const { return mMusic; }
    void setMusic(int value) { mMusic = value; }
    [[nodiscard]] int sound() const { return mSound; }
    void setSound(int value) { mSound = value; }

    /// The one-time bonus for a social login has been asked for.
    [[nodiscard]] bool facebook() const { return mFacebook; }
    void setFacebook(bool value) { mFacebook = value; }

    /// Until the welcome screen has been shown.
    [[nodiscard]] bool firstTime() const { return mFirstTime; }
    void setFirstTime(bool value) { mFirstTime = value; }

    /// Until the first turn has been submitted.
    [[nodiscard]] bool firstGame() const { return mFirstGame; }
    void setFirstGame(bool value) { mFirstGame = value; }

    [[nodiscard]] bool hasPurchased() const { return mHasPurchased; }
    void setHasPurchased(bool value) { mHasPurchased = value; }
    [[nodiscard]] int level() const { return mLevel; }
    void setLevel(int value) { mLevel = value; }
    [[nodiscard]] DateTime date() const { return mDate; }
    void setDate(DateTime value) { mDate = value; }

private:
    std::string mGameID;
    std::string mName;
    std::string mLast;
    std::string mEmail;
    std::string mGender;
    std::string mLocale;
    std::string mLocation;
    std::string mBirthday;
    std::string mIdType;
    int mMusic = 100;
    int mSound = 100;
    bool mFacebook = false;
    bool mFirstTime = true;
    bool mFirstGame = true;
    bool mHasPurchased = false;
    int mLevel = 0;
    DateTime mDate;
};

} // namespace zarn
