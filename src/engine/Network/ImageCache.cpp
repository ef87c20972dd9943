#include "engine/Network/ImageCache.hpp"

namespace engine {

namespace {

// Each entry is a node of its table, with its hash and a link, a slot of the table's array, and its place in the order.
constexpr std::size_t PER_ENTRY = 3 * sizeof(void*);

} // namespace

const rt::Bitmap* ImageCache::findImage(const std::string& name) const {
    const auto found = mImages.find(name);
    return found != mImages.end() ? &found->second : nullptr;
}

std::optional<std::string> ImageCache::findData(const std::string& name) const {
    const auto found = mData.find(name);
    return found != mData.end() ? std::optional(found->second) : std::nullopt;
}

void ImageCache::addImage(const std::string& name, rt::Bitmap image) {
    const std::size_t pixelBytes = image.pixels().size() * sizeof(std::uint32_t);
    if (mImages.emplace(name, std::move(image)).second)
        mImageBytes += sizeof(std::pair<const std::string, rt::Bitmap>) + PER_ENTRY + name.capacity() + pixelBytes;
}

void ImageCache::addImage(const std::string& name, std::string bytes, Kept kept) {
    const std::size_t dataBytes = bytes.capacity();
    if (!mData.emplace(name, std::move(bytes)).second)
        return;
    const std::size_t entry =
        sizeof(std::pair<const std::string, std::string>) + dataBytes + PER_ENTRY + name.capacity();
    if (kept == Kept::ForTheRun) {
        mLastingDataBytes += entry;
        return;
    }
    // The key is held twice: by its table and by the order.
    const std::size_t total = entry + sizeof(Stored) + name.capacity();
    mLatestOrder.push_back({name, total});
    mLatestDataBytes += total;
    dropOldData();
}

void ImageCache::dropOldData() {
    while (mLatestDataBytes > mMostDataBytes && mLatestOrder.size() > 1) {
        const Stored& oldest = mLatestOrder.front();
        mData.erase(oldest.name);
        mLatestDataBytes -= oldest.bytes;
        mLatestOrder.pop_front();
    }
}

} // namespace engine
