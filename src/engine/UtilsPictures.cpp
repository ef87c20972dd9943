/*
 * Packs a bitmap into one zlib-compressed string and back, and makes scaled copies and textures.
 * Under the compression lies a run of big-endian 32-bit words: the width first, then the pixels in
 * the order of pixels(). The height is not stored; readPixels works it out from the number of
 * words, so it and encodeImage must change together.
 */
#include "engine/Utils.hpp"
#include "runtime/core/Log.hpp"

#include <zlib.h>

#include <array>

namespace engine {
namespace {

constexpr std::size_t WORD_BYTES = 4;
// One word for the width and one for each pixel of the largest square bitmap. inflateInPlace reads
// no further pieces beyond this, so a short input cannot grow without limit.
constexpr std::size_t MAX_CONTENT_BYTES = WORD_BYTES * (std::size_t{rt::Bitmap::MAX_SIDE} * rt::Bitmap::MAX_SIDE + 1);

void appendWord(std::string& bytes, std::uint32_t word) {
    for (const int shift : {24, 16, 8, 0})
        bytes += static_cast<char>(word >> shift);
}

std::uint32_t wordAt(std::string_view bytes, std::size_t index) {
    std::uint32_t word = 0;
    // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
    // bytes already read.
    for (const char byte : bytes.substr(index * WORD_BYTES, WORD_BYTES))
        word = word << 8 | static_cast<unsigned char>(byte);
    return word;
}

// Unpacks into a string of its own and moves it over the input only at the end of a complete
// stream, so a failure leaves the input as it was. Input that is cut short ends the loop too,
// because zlib then reports that it can make no progress.
bool inflateInPlace(std::string& bytes) {
    z_stream stream{.next_in = reinterpret_cast<Bytef*>(bytes.data()), .avail_in = static_cast<uInt>(bytes.size())};
    std::string content;
    std::array<char, 1 << 14> piece{};
    int result = inflateInit(&stream);
    while (result == Z_OK && content.size() <= MAX_CONTENT_BYTES) {
        stream.next_out = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_out = piece.size();
        result = inflate(&stream, Z_NO_FLUSH);
        content.append(piece.data(), piece.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    if (result == Z_STREAM_END)
        bytes = std::move(content);
    return result == Z_STREAM_END;
}

std::optional<rt::Bitmap> readPixels(std::string_view content) {
    const std::size_t words = content.size() / WORD_BYTES;
    const std::size_t width = words > 0 ? wordAt(content, 0) : 0;
    // Rounded down: 8 words with a width of 3 give (8 - 1) / 3 = 2 rows, and the spare word is
    // ignored. A width of 0 gives a height of 0 instead of a division by zero.
    const std::size_t height = width > 0 ? (words - 1) / width : 0;
    if (height == 0 || width > rt::Bitmap::MAX_SIDE || height > rt::Bitmap::MAX_SIDE)
        return {};

    rt::Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
    std::size_t index = 0;
    // The index is raised before use, since word 0 is the width and the first pixel is word 1.
    for (std::uint32_t& pixel : bitmap.pixels())
        pixel = wordAt(content, ++index);
    return bitmap;
}

} // namespace

std::string Utils::encodeImage(const rt::Bitmap& bitmap) {
    std::string content;
    appendWord(content, bitmap.width());
    for (const std::uint32_t pixel : bitmap.pixels())
        appendWord(content, pixel);

    // compressBound gives the worst case. compress writes the real length back into size, which
    // then trims the string.
    uLongf size = compressBound(content.size());
    std::string bytes(size, '\0');
    compress(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(content.data()),
             content.size());
    bytes.resize(size);
    return bytes;
}

// The argument changes too: once unpacked, it holds the plain words, even if readPixels then
// rejects them.
std::optional<rt::Bitmap> Utils::decodeImage(std::string& bytes) {
    auto bitmap = inflateInPlace(bytes) ? readPixels(bytes) : std::nullopt;
    if (!bitmap)
        rt::log::debug("BitmapSerialize error uncompressing bytes");
    return bitmap;
}

rt::Bitmap Utils::resizeImage(int w, int h, const rt::Bitmap& bmp) {
    rt::Bitmap resized(w, h);
    // The target is the whole new bitmap, so proportions are kept only if w and h keep them.
    resized.draw(bmp, {0, 0, static_cast<double>(w), static_cast<double>(h)});
    return resized;
}

rt::TexturePtr Utils::createTexureFromBitmap(const rt::Bitmap& bmp, int w, int h) {
    return rt::Texture::fromBitmap(resizeImage(w, h, bmp));
}

} // namespace engine
