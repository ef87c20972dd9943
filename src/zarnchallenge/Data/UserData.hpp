// What the server keeps about the user: coins, experience, settings and the game's own description of the player.
#pragma once

#include "zarnchallenge/Data/Record.hpp"

namespace zarn {

class UserData : public Record {
public:
    using Record::Record;

    [[nodiscard]] int coins() const { return integer("coins"); }
    [[nodiscard]] int xp() const { return integer("xp"); }
    /// Volumes in percent.
    [[nodiscard]] int sound() const { return integer("sound"); }
    [[nodiscard]] int music() const { return integer("music"); }
    [[nodiscard]] int notification() const { return integer("notification"); }
    /// The game's own description of the user; null until it has sent one.
    [[nodiscard]] const rt::Json& player() const { return member("player"); }

    void setSound(int percent);
    void setMusic(int percent);
    void setNotification(int wanted);
};

struct WinRecord {
    int wins = 0;
    int losses = 0;
    int ties = 0;
};

} // namespace zarn
