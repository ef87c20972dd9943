// Bitmaps as PNG and JPEG files.
#include "runtime/assets/DecoderThread.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Surface.hpp"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <bit>

namespace rt {
namespace {

/// The big-endian number in that many bytes from there.
std::uint32_t numberAt(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), length))
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

/// A few bytes of PNG or JPEG can ask for gigabytes, so a picture's size is looked at before it is decoded.
bool isOversizedPng(std::string_view bytes) {
    constexpr std::size_t WIDTH_AT = 16;
    constexpr std::size_t HEIGHT_AT = 20;
    return bytes.size() < HEIGHT_AT + 4 || numberAt(bytes, WIDTH_AT, 4) > Bitmap::MAX_SIDE ||
           numberAt(bytes, HEIGHT_AT, 4) > Bitmap::MAX_SIDE;
}

/// A JPEG's size stands in its frame header, one of the segments that follow the first marker. Each segment is 0xFF,
/// a marker and a length that counts itself; a file without a frame header has nothing to decode.
bool isOversizedJpeg(std::string_view bytes) {
    constexpr std::size_t HEADER = 9; // marker, length, precision, height and width
    for (std::size_t at = 2; at + HEADER <= bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF)
            return true;
        const std::uint32_t marker = numberAt(bytes, at + 1, 1);
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame)
            return numberAt(bytes, at + 5, 2) > Bitmap::MAX_SIDE || numberAt(bytes, at + 7, 2) > Bitmap::MAX_SIDE;
        if (marker == 0xFF) // fill before a marker
            ++at;
        else if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) // markers without a segment
            at += 2;
        else
            at += 2 + numberAt(bytes, at + 2, 2);
    }
    return true;
}

/// Straight into the bitmap's own pixels: a decoder's picture and a copy of it would both be held for a moment, which
/// for an atlas page is many megabytes.
std::optional<Bitmap> decodePng(std::string_view bytes) {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&header, bytes.data(), bytes.size()) == 0)
        return {};
    // 0xAARRGGBB in memory, whichever way round the machine keeps the bytes of a word.
    header.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    Bitmap bitmap(static_cast<int>(header.width), static_cast<int>(header.height));
    if (bitmap.width() != static_cast<int>(header.width) || bitmap.height() != static_cast<int>(header.height) ||
        png_image_finish_read(&header, nullptr, bitmap.pixels().data(), 0, nullptr) == 0) {
        png_image_free(&header);
        return {};
    }
    return bitmap;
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
        return decodePng(bytes);
    if (source && IMG_isJPG(source.get()) && !isOversizedJpeg(bytes))
        return toBitmap(Surface(IMG_LoadJPG_RW(source.get())));
    return {};
}

bool Bitmap::savePng(const std::string& path) const {
    startCodecs();
    const Surface surface = viewAsSurface(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace rt
