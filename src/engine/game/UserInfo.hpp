// The player's record of a game that stands on GameBase. The challenge framework has a record of its own.
#pragma once

#include "runtime/core/Text.hpp"
#include "services/PlayerRecord.hpp"

#include <algorithm>

namespace engine {

// A new stored field needs a member with a default, its accessors and a keep() line in the
// constructor. Without that line it stays outside the record, as mLastLevel does.
class UserInfo : public services::PlayerRecord {
public:
    UserInfo();

    // The text getters return a reference into the record, so it must not outlive the record, and
    // a later set changes what it shows.
    [[nodiscard]] const std::string& platform() const { return mPlatform; }
    void setPlatform(std::string value) { mPlatform = std::move(value); }
    [[nodiscard]] const std::string& deviceType() const { return mDeviceType; }
    void setDeviceType(std::string value) { mDeviceType = std::move(value); }
    // Empty in a new record. GameBase::playerAccountRefresh() fills it in when it finds it empty,
    // and then queues a save itself, since the setter only changes the member.
    [[nodiscard]] const std::string& guid() const { return mGuid; }
    void setGuid(std::string value) { mGuid = std::move(value); }

    // The time at which this object was made, until a stored or set value replaces it.
    [[nodiscard]] DateTime installedDate() const { return mInstalledDate; }
    void setInstalledDate(DateTime value) { mInstalledDate = value; }
    [[nodiscard]] DateTime playedDate() const { return mPlayedDate; }
    void setPlayedDate(DateTime value) { mPlayedDate = value; }

    /// Volumes from 0 to 1.
    [[nodiscard]] double sound() const { return mSound; }
    // Not clamped: a value outside the range is kept as given.
    void setSound(double value) { mSound = value; }
    [[nodiscard]] double music() const { return mMusic; }
    void setMusic(double value) { mMusic = value; }

    // The member is a double and loses its fraction only here, so 2.9 reads as 2. The setter takes
    // whole numbers, so a fraction can only come in through the stored value.
    [[nodiscard]] int dateDiff() const { return rt::truncateToInt(mDateDiff); }
    void setDateDiff(int value) { mDateDiff = value; }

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
    // Kept as plain text; nothing here parses it or checks its form.
    [[nodiscard]] const std::string& birthday() const { return mBirthday; }
    void setBirthday(std::string value) { mBirthday = std::move(value); }

    // Never below 1: a stored 0 or -3 reads as 1. The setter does not correct the value, so the
    // member can differ from what this returns.
    [[nodiscard]] int level() const { return std::max(1, mLevel); }
    void setLevel(int value) { mLevel = value; }
    // Has no lower limit, unlike level(), and starts at 0.
    [[nodiscard]] int world() const { return mWorld; }
    void setWorld(int value) { mWorld = value; }

    // True in a new record, and it stays so until the game clears it; reading it does not.
    [[nodiscard]] bool firstTime() const { return mFirstTime; }
    void setFirstTime(bool value) { mFirstTime = value; }
    [[nodiscard]] bool hasPurchased() const { return mHasPurchased; }
    void setHasPurchased(bool value) { mHasPurchased = value; }
    [[nodiscard]] bool facebook() const { return mFacebook; }
    void setFacebook(bool value) { mFacebook = value; }
    [[nodiscard]] bool firstGame() const { return mFirstGame; }
    void setFirstGame(bool value) { mFirstGame = value; }

    // Starts at -1, which level() can never return, so it differs from every level read that way.
    int mLastLevel = -1; ///< not stored

private:
    std::string mPlatform;
    // What a record says until another type is set or stored.
    std::string mDeviceType = "phone";
    std::string mGuid;
    // Has to stay declared before mPlayedDate. Members are initialised in order of declaration,
    // and the constructor copies this one into the other.
    DateTime mInstalledDate;
    DateTime mPlayedDate;
    // Both volumes start at full.
    double mSound = 1;
    double mMusic = 1;
    double mDateDiff = 0;
    std::string mName;
    std::string mLast;
    std::string mEmail;
    std::string mGender;
    std::string mLocale;
    std::string mLocation;
    std::string mBirthday;
    int mLevel = 1;
    int mWorld = 0;
    bool mFirstTime = true;
    bool mHasPurchased = false;
    bool mFacebook = false;
    bool mFirstGame = true;
};

} // namespace engine
