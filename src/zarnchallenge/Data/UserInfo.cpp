#include "zarnchallenge/Data/UserInfo.hpp"

#include "engine/Utils.hpp"

namespace zarn {

UserInfo::UserInfo() : mDate(engine::Utils::getTime()) {
    keep("gameID", mGameID);
    keep("name", mName);
    keep("last", mLast);
    keep("email", mEmail);
    keep("gender", mGender);
    keep("locale", mLocale);
    keep("location", mLocation);
    keep("birthday", mBirthday);
    keep("idType", mIdType);
    keep("music", mMusic);
    keep("sound", mSound);
    keep("facebook", mFacebook);
    keep("firstTime", mFirstTime);
    keep("firstGame", mFirstGame);
    keep("hasPurchased", mHasPurchased);
    keep("level", mLevel);
    keep("date", mDate);

    // The id goes with every request, and a login sends the name and the address; the e-mail login and the social
    // login make the service's login id the game id.
    limit("gameID", MAX_ID_CHARACTERS);
    limit("authId", MAX_ID_CHARACTERS);
    limit("name", MAX_TEXT_CHARACTERS);
    limit("email", MAX_TEXT_CHARACTERS);
}

UserInfo::Identity UserInfo::clone() const {
    return {mGameID, mName, mLast, mEmail, mIdType, mGender, mLocale, mLocation, mBirthday, mDate};
}

void UserInfo::copy(const Identity& source) {
    mGameID = source.gameID;
    mName = source.name;
    mLast = source.last;
    mEmail = source.email;
    mIdType = source.idType;
    mGender = source.gender;
    mLocale = source.locale;
    mLocation = source.location;
    mBirthday = source.birthday;
    mDate = source.date;
}

void UserInfo::standIn(std::string gameID, std::string name) {
    stopSaving();
    mGameID = std::move(gameID);
    mName = std::move(name);
}

} // namespace zarn
