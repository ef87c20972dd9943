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
        store(name, true, sizeof(std::pair<const std::string, rt::Bitmap>) + pixelBytes);
}

void ImageCache::addImage(const std::string& name, std::string bytes) {
    const std::size_t dataBytes = bytes.capacity();
    if (mData.emplace(name, std::move(bytes)).second)
        store(name, false, sizeof(std::pair<const std::string, std::string>) + dataBytes);
}

void ImageCache::store(const std::string& name, bool isImage, std::size_t bytes) {
    // The key is held twice: by its table and by the order.
    const std::size_t total = bytes + PER_ENTRY + sizeof(Stored) + 2 * name.capacity();
    mOrder.push_back({name, isImage, total});
    mBytes += total;
    while (mBytes > mMostBytes && mOrder.size() > 1) {
        const Stored& oldest = mOrder.front();
        if (oldest.isImage)
            mImages.erase(oldest.name);
        else
            mData.erase(oldest.name);
        mBytes -= oldest.bytes;
        mOrder.pop_front();
    }
}

} // namespace engine
