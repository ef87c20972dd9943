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
    std::size_t total = 0;
    for (const auto& [name, image] : mImages)
        total += name.size() + image.pixels().size() * sizeof(std::uint32_t);
    for (const auto& [name, data] : mData)
        total += name.size() + data.size();
    return total;
}

} // namespace engine
