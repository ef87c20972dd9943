// Every reply of the run, by URL. Bytes and pictures are kept apart, and an entry is never replaced or dropped.
#pragma once

#include "runtime/display/Bitmap.hpp"

#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

class ImageCache {
public:
    [[nodiscard]] const rt::Bitmap* findImage(const std::string& name) const;
    /// A copy: the stored bytes are never handed out.
    [[nodiscard]] std::optional<std::string> findData(const std::string& name) const;

    void addImage(const std::string& name, rt::Bitmap image);
    void addImage(const std::string& name, std::string bytes);

    /// What the entries take, keys included.
    [[nodiscard]] std::size_t bytes() const;

private:
    std::unordered_map<std::string, rt::Bitmap> mImages;
    std::unordered_map<std::string, std::string> mData;
};

} // namespace engine
