// One request in the process-wide HTTP queue. The queue runs at most MAX_REQUEST transfers, never the same one twice
// at a time, and answers a URL that it has seen before from its cache. It keeps the request until it is answered:
//     ResourceLoader().getData(url, rt::tied(this, &Screen::loaded));
#pragma once

#include "runtime/display/Bitmap.hpp"

#include <functional>
#include <map>
#include <string>

namespace engine {

class ResourceLoader {
public:
    using DataCallback = std::function<void(const std::string& bytes, int id)>;
    using ImageCallback = std::function<void(rt::Bitmap bitmap)>;
    using OverdueCallback = std::function<void()>;

    enum Type { TYPE_IMAGE = 0, TYPE_SWF = 1, TYPE_DATA = 2, TYPE_BITMAP = 3 };

    static constexpr int MAX_REQUEST = 10;
    /// Milliseconds allowed for decoding a downloaded picture.
    static constexpr int TIMEOUT_LENGTH = 3000;

    /// A failed transfer is sent again, after a growing pause, until one succeeds. The callback may run before this
    /// returns.
    void getData(const std::string& url, DataCallback callback = {}, int id = 0) const;
    /// A picture that cannot be had is logged, and never calls back.
    void loadImage(const std::string& url, ImageCallback callback = {}) const;

    /// Form variables. They tell apart data requests for one URL.
    std::map<std::string, std::string> mVars;
    /// Seconds for which a data request may go unanswered, however many attempts that takes, before mOnOverdue is
    /// told, once. The request goes on all the same, and its callback still gets the reply when it comes. 0 tells
    /// nobody.
    double mPatienceSeconds = 0;
    OverdueCallback mOnOverdue;
    /// The URL is never asked for again (it carries a call counter), so its reply is kept only among the latest ones,
    /// within the cache's bound. Other replies are kept for the run.
    bool mIsOneOff = false;
};

} // namespace engine
