#include "engine/Network/ImageCache.hpp"

namespace engine {

const rt::Bitmap* ImageCache::findImage(const std::string& name) const {
    const auto found = mImages.find(name);
    return found != mImages.end() ? &found->second : nullptr;
}

std::optional<std::string> ImageCache::findData(const std::string& name) const {
    const auto found = mData.find(name);
    return found != mData.end() ? std::optional(found->second) : std::nullopt;
}

void ImageCache::addImage(const std::string& name, rt::Bitmap image) {
    mImages.emplace(name, std::move(image));
}

void ImageCache::addImage(const std::string& name, std::string bytes) {
    mData.emplace(name, std::move(bytes));
}

std::size_t ImageCache::bytes() const {
    // Each entry is a node of the table, with its hash and a link, and a slot of the table's array.
    constexpr std::size_t PER_ENTRY = 3 * sizeof(void*);
    std::size_t total = 0;
    for (const auto& [name, image] : mImages)
        total += sizeof(std::pair<const std::string, rt::Bitmap>) + PER_ENTRY + name.capacity() +
                 image.pixels().size() * sizeof(std::uint32_t);
    for (const auto& [name, data] : mData)
        total += sizeof(std::pair<const std::string, std::string>) + PER_ENTRY + name.capacity() + data.capacity();
    return total;
}

} // namespace engine
