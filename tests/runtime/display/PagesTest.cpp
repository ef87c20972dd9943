// A page's way from its file to the GPU: decoded straight into the bitmap that it will live in, and sent a slice a
// frame, so that no frame waits long for a large one.
#include "runtime/display/Image.hpp"
#include "runtime/display/TexturePage.hpp"
#include "support/runtime/TestStage.hpp"

#include <SDL.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <png.h>

namespace rt {
namespace {

/// A PNG file of a picture given in the file's own form, such as grey with alpha: that many bytes a pixel.
std::string pngOf(int width, int height, png_uint_32 format, const std::vector<png_byte>& samples) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = format;
    png_alloc_size_t size = 0;
    png_image_write_get_memory_size(image, size, 0, samples.data(), 0, nullptr);
    std::string file(size, '\0');
    EXPECT_NE(png_image_write_to_memory(&image, file.data(), &size, 0, samples.data(), 0, nullptr), 0);
    file.resize(size);
    return file;
}

struct PngForm {
    const char* name;
    png_uint_32 format;
    std::vector<png_byte> samples; ///< of a picture 2 pixels wide and 2 high
    std::vector<Color> pixels;     ///< what the bitmap holds, as 0xAARRGGBB, alpha not yet applied
};

class PngForms : public testing::TestWithParam<PngForm> {};

TEST_P(PngForms, DecodeToTheirColoursAndAlphaUntouched) {
    const PngForm& form = GetParam();
    const auto bitmap = Bitmap::decode(pngOf(2, 2, form.format, form.samples));
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->width(), 2);
    ASSERT_EQ(bitmap->height(), 2);
    EXPECT_THAT(bitmap->pixels(), testing::ElementsAreArray(form.pixels));
}

INSTANTIATE_TEST_SUITE_P(
    , PngForms,
    testing::Values(
        PngForm{"colour_and_alpha",
                PNG_FORMAT_RGBA,
                {0xE5, 0x48, 0x4D, 0xFF, 0x2F, 0x7F, 0xE0, 0x80, 0x10, 0x20, 0x30, 0x00, 0xFF, 0xC9, 0x33, 0x01},
                {0xFFE5484D, 0x802F7FE0, 0x00102030, 0x01FFC933}},
        PngForm{"colour",
                PNG_FORMAT_RGB,
                {0xE5, 0x48, 0x4D, 0x2F, 0x7F, 0xE0, 0x10, 0x20, 0x30, 0xFF, 0xC9, 0x33},
                {0xFFE5484D, 0xFF2F7FE0, 0xFF102030, 0xFFFFC933}},
        PngForm{"grey_and_alpha",
                PNG_FORMAT_GA,
                {0x00, 0xFF, 0x40, 0x80, 0xC0, 0x20, 0xFF, 0xFF},
                {0xFF000000, 0x80404040, 0x20C0C0C0, 0xFFFFFFFF}},
        PngForm{"grey", PNG_FORMAT_GRAY, {0x00, 0x40, 0xC0, 0xFF}, {0xFF000000, 0xFF404040, 0xFFC0C0C0, 0xFFFFFFFF}}),
    [](const testing::TestParamInfo<PngForm>& each) { return std::string(each.param.name); });

/// What SDL holds on the heap now, and the most it has held since the count was last reset.
struct SdlHeap {
    static inline std::size_t now = 0;
    static inline std::size_t peak = 0;
    static inline SDL_malloc_func malloc = nullptr;
    static inline SDL_calloc_func calloc = nullptr;
    static inline SDL_realloc_func realloc = nullptr;
    static inline SDL_free_func free = nullptr;

    static void grew(void* block) {
        now += block ? malloc_usable_size(block) : 0;
        peak = std::max(peak, now);
    }
    static void shrank(void* block) { now -= block ? std::min(now, malloc_usable_size(block)) : 0; }

    /// Counts from now on what SDL allocates through the allocator that it had, which the counting hands on to.
    static void count() {
        SDL_GetMemoryFunctions(&malloc, &calloc, &realloc, &free);
        SDL_SetMemoryFunctions(
            [](std::size_t size) {
                void* block = malloc(size);
                grew(block);
                return block;
            },
            [](std::size_t count, std::size_t size) {
                void* block = calloc(count, size);
                grew(block);
                return block;
            },
            [](void* old, std::size_t size) {
                shrank(old);
                void* block = realloc(old, size);
                grew(block ? block : old);
                return block;
            },
            [](void* block) {
                shrank(block);
                free(block);
            });
    }
};

// An atlas page of 16 MB decoded by way of an SDL picture would be held twice for a moment.
TEST(Pages, AreDecodedStraightIntoTheirBitmapWithNoCopyOnTheWay) {
    constexpr int SIDE = 2048;
    std::vector<png_byte> samples(SIDE * SIDE * 4);
    for (std::size_t at = 0; at < samples.size(); ++at)
        samples[at] = static_cast<png_byte>(at * 7 / 3);
    const std::string file = pngOf(SIDE, SIDE, PNG_FORMAT_RGBA, samples);
    SdlHeap::count();
    ASSERT_TRUE(Bitmap::decode(file)); // the codecs start up and keep what they need
    SdlHeap::peak = SdlHeap::now;
    const std::size_t before = SdlHeap::now;

    const auto bitmap = Bitmap::decode(file);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->pixel(SIDE - 1, SIDE - 1) >> 24, samples.back());
    EXPECT_LT(SdlHeap::peak - before, 64 << 10) << "bytes held by SDL while a 16 MB page was decoded";
}

struct Upload {
    int width;
    int height;
    int frames; ///< until it is all on the GPU, at about 2 MB a frame
};

class Uploads : public testing::TestWithParam<Upload> {};

TEST_P(Uploads, SendAboutTwoMegabytesAFrame) {
    const auto [width, height, frames] = GetParam();
    support::TestStage test(64, 64);
    const auto page = std::make_shared<TexturePage>(Bitmap(width, height, 0xFF2FA84F), false);
    TexturePage::uploadSoon(page);
    int drawn = 0;
    for (; drawn < 100 && !page->isOnGpu(); ++drawn)
        test.runtime().draw();
    EXPECT_EQ(drawn, frames);
}

INSTANTIATE_TEST_SUITE_P(, Uploads,
                         testing::Values(Upload{256, 256, 1}, Upload{512, 1024, 1}, Upload{1024, 2048, 4},
                                         Upload{4096, 1024, 8}, Upload{2000, 700, 3}));

// What is drawn before its upload is through cannot wait for the next frames.
TEST(Pages, FinishTheirUploadAtOnceWhenTheyAreDrawn) {
    support::TestStage test(64, 64);
    const Rect whole{0, 0, 2048, 2048};
    const auto page = std::make_shared<TexturePage>(Bitmap(2048, 2048, 0xFF2FA84F), false);
    TexturePage::uploadSoon(page);
    test.runtime().draw();
    ASSERT_FALSE(page->isOnGpu());
    test.stage().makeChild<Image>(std::make_shared<Texture>(page, whole, whole, 32));
    test.runtime().draw();
    EXPECT_TRUE(page->isOnGpu());
    EXPECT_EQ(test.capture().pixel(1, 1) & 0xFFFFFF, 0x2FA84FU);
}

} // namespace
} // namespace rt
