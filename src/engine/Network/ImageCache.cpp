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
    mImages.try_emplace(name, std::move(image));
}

void ImageCache::addImage(const std::string& name, std::string bytes) {
    mData.try_emplace(name, std::move(bytes));
}

} // namespace engine
