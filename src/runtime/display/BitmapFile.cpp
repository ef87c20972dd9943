// Bitmaps as PNG and JPEG files.
#include "runtime/assets/DecoderThread.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Surface.hpp"

#include <SDL_image.h>

namespace rt {
namespace {

/// A few bytes of PNG can ask for gigabytes, so its size is looked at before it is decoded.
bool isOversizedPng(std::string_view bytes) {
    constexpr std::size_t WIDTH_AT = 16;
    constexpr std::size_t HEIGHT_AT = 20;
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (const char byte : bytes.substr(at, 4))
            value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    };
    return bytes.size() < HEIGHT_AT || number(WIDTH_AT) > Bitmap::MAX_SIDE || number(HEIGHT_AT) > Bitmap::MAX_SIDE;
}

void startCodecs() {
    tidySdlWhenThreadEnds();
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

} // namespace

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    startCodecs();
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (source && IMG_isPNG(source.get()) && !isOversizedPng(bytes))
        return toBitmap(Surface(IMG_LoadPNG_RW(source.get())));
    if (source && IMG_isJPG(source.get()))
        return toBitmap(Surface(IMG_LoadJPG_RW(source.get())));
    return {};
}

bool Bitmap::savePng(const std::string& path) const {
    startCodecs();
    const Surface surface = viewAsSurface(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace rt
