// Processes that a library forks behind the program's back, such as the one that draws a message window, would live
// on after the program is ended and leave their window on the screen. While a guard lives, every child forked by this
// process ends with the thread that forked it.
#pragma once

namespace rt {

class ChildrenEndWithUs {
public:
    ChildrenEndWithUs();
    ChildrenEndWithUs(const ChildrenEndWithUs&) = delete;
    ChildrenEndWithUs& operator=(const ChildrenEndWithUs&) = delete;
    ~ChildrenEndWithUs();
};

} // namespace rt
