/*
 * Gives the members of the player's record the keys that they are kept under, once, when the
 * record is made. mLastLevel has no key here and so stays out of the record.
 */
#include "engine/game/UserInfo.hpp"

#include "engine/Utils.hpp"

namespace engine {

// The clock is read once, so both dates of a new record are equal.
UserInfo::UserInfo() : mInstalledDate(Utils::getTime()), mPlayedDate(mInstalledDate) {
    keep("platform", mPlatform);
    keep("deviceType", mDeviceType);
    keep("guid", mGuid);
    keep("installedDate", mInstalledDate);
    keep("playedDate", mPlayedDate);
    keep("sound", mSound);
    keep("music", mMusic);
    keep("dateDiff", mDateDiff);
    keep("name", mName);
    keep("last", mLast);
    keep("email", mEmail);
    keep("gender", mGender);
    keep("locale", mLocale);
    keep("location", mLocation);
    keep("birthday", mBirthday);
    keep("level", mLevel);
    keep("world", mWorld);
    keep("firstTime", mFirstTime);
    keep("hasPurchased", mHasPurchased);
    keep("facebook", mFacebook);
    keep("firstGame", mFirstGame);
}

} // namespace engine
