#include "runtime/assets/AssetFile.hpp"

#include "runtime/core/Text.hpp"

#include <nlohmann/json.hpp>

namespace rt {
namespace {

constexpr int MOST_PIXELS_A_UNIT = 4;

/// Text is drawn well below the size that its font was drawn at, so a font's page keeps smaller copies of itself to
/// stay smooth. Other art is baked at the scale that it is drawn at, or larger by less than half, and needs none.
bool isFontPage(const AssetFile& file) {
    std::error_code error;
    return !file.isUrl && std::filesystem::exists(std::filesystem::path(file.path).replace_extension(".fnt"), error);
}

void decodePicture(AssetFile& file, std::string_view bytes, int scale) {
    if (auto bitmap = Bitmap::decode(bytes))
        file.texture = Texture::fromBitmap(std::move(*bitmap), scale, isFontPage(file));
}

void decodeObject(AssetFile& file, std::string_view bytes) {
    if (Json object = json::parse(bytes); !object.is_null())
        file.object = std::make_shared<Json>(std::move(object));
}

} // namespace

ScaledName splitScale(std::string_view stem) {
    const std::size_t at = stem.rfind('@');
    if (at == std::string_view::npos || at == 0 || stem.size() != at + 3 || stem.back() != 'x')
        return {std::string(stem)};
    const int scale = stem[at + 1] - '0';
    if (scale < 1 || scale > MOST_PIXELS_A_UNIT)
        return {std::string(stem)};
    return {std::string(stem.substr(0, at)), scale, true};
}

AssetFile AssetFile::decode(const std::string& location, bool isUrl, std::string_view bytes) {
    AssetFile file;
    file.path = isUrl ? location.substr(0, location.find_first_of("?#")) : location;
    ScaledName named = splitScale(file.path.stem().string());
    file.name = std::move(named.name);
    file.isUrl = isUrl;

    const std::string extension = toLower(file.path.extension().string());
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg")
        decodePicture(file, bytes, named.scale);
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
