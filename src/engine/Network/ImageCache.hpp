// The replies of the run, by URL. Bytes and pictures are kept apart, and an entry is never replaced. The game server's
// URLs never repeat, so its replies would pile up for the whole run: past a bound, the oldest entries go first, and a
// later request for one of them makes a transfer again.
#pragma once

#include "runtime/display/Bitmap.hpp"

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

class ImageCache {
public:
    /// Room for the streamed menu files and pictures, and for many replies after them.
    static constexpr std::size_t MOST_BYTES = std::size_t{1} << 20;

    explicit ImageCache(std::size_t mostBytes = MOST_BYTES) : mMostBytes(mostBytes) {}

    [[nodiscard]] const rt::Bitmap* findImage(const std::string& name) const;
    /// A copy: the stored bytes are never handed out.
    [[nodiscard]] std::optional<std::string> findData(const std::string& name) const;

    void addImage(const std::string& name, rt::Bitmap image);
    void addImage(const std::string& name, std::string bytes);

    /// What the entries take, keys included. The newest entry stays even when it alone is over the bound.
    [[nodiscard]] std::size_t bytes() const { return mBytes; }

private:
    struct Stored {
        std::string name;
        bool isImage = false;
        std::size_t bytes = 0;
    };

    void store(const std::string& name, bool isImage, std::size_t bytes);

    std::unordered_map<std::string, rt::Bitmap> mImages;
    std::unordered_map<std::string, std::string> mData;
    std::deque<Stored> mOrder; ///< oldest first
    std::size_t mBytes = 0;
    std::size_t mMostBytes;
};

} // namespace engine
