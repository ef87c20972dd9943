// The replies of the run, by URL. Bytes and pictures are kept apart, and an entry is never replaced. Pictures, menu
// files and their art stay for the run: their URLs repeat, and what the game offers bounds them. The game server's
// URLs never repeat, so its replies would pile up for the whole run with nothing to hit them: past a bound, the
// oldest of those go first, and a later request for one of them makes a transfer again.
#pragma once

#include "runtime/display/Bitmap.hpp"

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

class ImageCache {
public:
    /// Room for many of the latest replies that are never asked for again. Nothing kept for the run counts against it.
    static constexpr std::size_t MOST_DATA_BYTES = std::size_t{1} << 20;

    enum class Kept { ForTheRun, AmongTheLatest };

    explicit ImageCache(std::size_t mostDataBytes = MOST_DATA_BYTES) : mMostDataBytes(mostDataBytes) {}

    [[nodiscard]] const rt::Bitmap* findImage(const std::string& name) const;
    /// A copy: the stored bytes are never handed out.
    [[nodiscard]] std::optional<std::string> findData(const std::string& name) const;

    void addImage(const std::string& name, rt::Bitmap image);
    void addImage(const std::string& name, std::string bytes, Kept kept = Kept::ForTheRun);

    /// What the entries take, keys included.
    [[nodiscard]] std::size_t bytes() const { return mImageBytes + mLastingDataBytes + mLatestDataBytes; }
    /// What the latest replies take: never more than the bound, unless the newest alone is larger.
    [[nodiscard]] std::size_t latestDataBytes() const { return mLatestDataBytes; }

private:
    struct Stored {
        std::string name;
        std::size_t bytes = 0;
    };

    void dropOldData();

    std::unordered_map<std::string, rt::Bitmap> mImages;
    std::unordered_map<std::string, std::string> mData;
    std::deque<Stored> mLatestOrder; ///< the entries kept among the latest, oldest first
    std::size_t mImageBytes = 0;
    std::size_t mLastingDataBytes = 0;
    std::size_t mLatestDataBytes = 0;
    std::size_t mMostDataBytes;
};

} // namespace engine
