#include "runtime/assets/AssetFile.hpp"

#include "runtime/core/Text.hpp"

#include <nlohmann/json.hpp>

namespace rt {
namespace {

constexpr std::string_view DOUBLE_SIZE_SUFFIX = "@2x";

void decodePicture(AssetFile& file, std::string_view bytes) {
    const bool isDoubleSize = file.name.ends_with(DOUBLE_SIZE_SUFFIX);
    if (isDoubleSize)
        file.name.resize(file.name.size() - DOUBLE_SIZE_SUFFIX.size());
    // A lone double-size picture is a backdrop, never drawn small; the others are pages of atlases and fonts.
    if (auto bitmap = Bitmap::decode(bytes))
        file.texture = Texture::fromBitmap(std::move(*bitmap), isDoubleSize ? 2 : 1, !isDoubleSize);
}

void decodeObject(AssetFile& file, std::string_view bytes) {
    if (Json object = json::parse(bytes); !object.is_null())
        file.object = std::make_shared<Json>(std::move(object));
}

} // namespace

AssetFile AssetFile::decode(const std::string& location, bool isUrl, std::string_view bytes) {
    AssetFile file;
    file.path = isUrl ? location.substr(0, location.find_first_of("?#")) : location;
    file.name = file.path.stem();
    file.isUrl = isUrl;

    const std::string extension = toLower(file.path.extension().string());
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg")
        decodePicture(file, bytes);
    else if (extension == ".xml" || extension == ".fnt")
        file.xml = parseXml(bytes);
    else if (extension == ".json")
        decodeObject(file, bytes);
    else if (extension == ".wav")
        file.sound = Sound::decode(bytes);

    if (!file.texture && !file.xml && !file.object && !file.sound)
        file.error = "it is damaged, or of an unknown kind";
    return file;
}

AssetFile AssetFile::failed(const std::string& location, std::string error) {
    return {.path = location, .error = std::move(error)};
}

} // namespace rt
