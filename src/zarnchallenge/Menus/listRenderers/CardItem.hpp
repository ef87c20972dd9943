// One entry of the challenge list or the opponent picker.
#pragma once

#include "runtime/ui/ListItem.hpp"
#include "zarnchallenge/Data/ChallengeRecord.hpp"

namespace zarn {

class FriendInfo;

struct CardItem : rt::ui::ListItem {
    [[nodiscard]] static rt::ui::ListItemPtr make(std::string type, FriendInfo* player = nullptr,
                                                  ChallengeRecord challengeData = {}, bool nudge = false) {
        auto item = std::make_shared<CardItem>();
        item->type = std::move(type);
        item->player = player;
        item->challengeData = std::move(challengeData);
        item->nudge = nudge;
        return item;
    }

    std::string type; ///< names the card's operation; MenuListRenderer has the table
    FriendInfo* player = nullptr;
    ChallengeRecord challengeData;
    bool nudge = false;
};

} // namespace zarn
