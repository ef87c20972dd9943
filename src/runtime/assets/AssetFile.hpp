// One file, decoded as far as it can be on its own. The asset manager has workers make these.
#pragma once

#include "runtime/assets/Xml.hpp"
#include "runtime/audio/Sound.hpp"
#include "runtime/core/Json.hpp"
#include "runtime/display/Texture.hpp"

#include <filesystem>

namespace rt {

/// A file's name without folder and extension, and the pixels a unit that an ending "@2x" (or "@1x", "@3x", ...) gives
/// it; without one a picture has one.
struct ScaledName {
    std::string name;
    int scale = 1;
    bool isMarked = false; ///< the name carried such an ending
};
[[nodiscard]] ScaledName splitScale(std::string_view stem);

struct AssetFile {
    /// The kind is told by the extension. Safe on any thread.
    [[nodiscard]] static AssetFile decode(const std::string& location, bool isUrl, std::string_view bytes);
    [[nodiscard]] static AssetFile failed(const std::string& location, std::string error);

    std::filesystem::path path; ///< for an address, without its query
    std::string name;
    bool isUrl = false;
    std::string error;

    // At most one of these is set.
    TexturePtr texture;
    XmlPtr xml;
    std::shared_ptr<const Json> object;
    SoundPtr sound;
};

} // namespace rt
