/*
 * Stores settings through edit; copies taken while the record was still empty do not see them.
 */
#include "zarnchallenge/Data/UserData.hpp"

#include <nlohmann/json.hpp>

namespace zarn {

void UserData::setSound(int percent) {
    edit("sound") = percent;
}

void UserData::setMusic(int percent) {
    edit("music") = percent;
}

void UserData::setNotification(int wanted) {
    edit("notification") = wanted;
}

} // namespace zarn
