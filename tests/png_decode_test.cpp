// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/png_decode.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <vector>

#include "resources/embedded.h"

namespace {

using sparvik::resources::decode_png;

TEST(PngDecode, LogoIsRgbaWithTransparentCorners) {
    // The embedded logo must decode to 800 x 600 RGBA.
    const auto logo = decode_png(sparvik::resources::logo_png);
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->width, 800);
    EXPECT_EQ(logo->height, 600);
    ASSERT_EQ(logo->rgba.size(), 800U * 600U * 4U);
    // Byte 3 is the alpha of the top left pixel.
    EXPECT_EQ(logo->rgba[3], 0) << "top left corner";
    // Row 300, column 400: (300 * 800 + 400) * 4 + 3 = 961603 is the alpha byte of the centre
    // pixel.
    EXPECT_EQ(logo->rgba[(300U * 800U + 400U) * 4U + 3U], 255) << "centre";
}

TEST(PngDecode, DamagedDataGivesNothing) {
    const std::vector<unsigned char> logo(sparvik::resources::logo_png.begin(), sparvik::resources::logo_png.end());
    // The first 5000 bytes, which cut the image data off partway.
    const std::vector<unsigned char> truncated(logo.begin(), logo.begin() + 5000);
    std::vector<unsigned char> scrambled = logo;
    // XORs every seventh byte from byte 100 on. The 8-byte signature stays intact, so the failure
    // has to come from the damaged data.
    for (std::size_t i = 100; i < scrambled.size(); i += 7) scrambled[i] ^= 0x5A;
    EXPECT_FALSE(decode_png({}));
    EXPECT_FALSE(decode_png(std::vector<unsigned char>{'n', 'o', 't', ' ', 'p', 'n', 'g', '!', '!'}));
    // Exactly the 8 signature bytes with nothing after them.
    EXPECT_FALSE(decode_png(std::vector<unsigned char>(logo.begin(), logo.begin() + 8)));
    EXPECT_FALSE(decode_png(truncated));
    EXPECT_FALSE(decode_png(scrambled));
}

TEST(PngDecode, RowsLandWhereTheCallerSaysAndNowhereElse) {
    const auto plain = decode_png(sparvik::resources::band_gold_png);
    ASSERT_TRUE(plain);
    // Two bytes of padding after each row, as an image with aligned rows has.
    const std::size_t row = std::size_t(plain->width) * 4, stride = row + 2;
    // Filling with 0xEE shows any write into the padding.
    std::vector<unsigned char> memory(stride * std::size_t(plain->height), 0xEE);
    ASSERT_TRUE(decode_png(sparvik::resources::band_gold_png, [&](int, int) {
        return sparvik::resources::RowMemory{memory.data(), std::ptrdiff_t(stride)};
    }));
    for (std::size_t y = 0; y < std::size_t(plain->height); ++y) {
        const auto* at = memory.data() + y * stride;
        // Each row written into the caller's memory must equal the same row of the plain decode.
        EXPECT_TRUE(std::equal(at, at + row, plain->rgba.begin() + std::ptrdiff_t(y * row))) << y;
        EXPECT_EQ(at[row], 0xEE);
        EXPECT_EQ(at[row + 1], 0xEE);
    }
}

TEST(PngDecode, RefusedOrTooNarrowMemoryGivesNothing) {
    std::vector<unsigned char> memory(22 * 20 * 4);
    // Three strides are refused: zero, one byte short of 22 RGBA pixels, and negative. An empty
    // RowMemory is refused as well.
    for (const std::ptrdiff_t stride : {0, 22 * 4 - 1, -22 * 4}) {
        EXPECT_FALSE(decode_png(sparvik::resources::band_gold_png, [&](int, int) {
            return sparvik::resources::RowMemory{memory.data(), stride};
        })) << stride;
    }
    EXPECT_FALSE(
        decode_png(sparvik::resources::band_gold_png, [](int, int) { return sparvik::resources::RowMemory{}; }));
}

// A PNG of `width` x `height` RGBA pixels (each byte its own index), written
// by libpng in memory, interlaced or not.
std::vector<unsigned char> png_of(int width, int height, bool interlaced) {
    std::vector<unsigned char> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t length) {
            auto* bytes = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(p));
            bytes->insert(bytes->end(), data, data + length);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<unsigned char> pixels(std::size_t(width) * std::size_t(height) * 4);
    // Each byte holds its index modulo 256, so any byte that lands in the wrong place shows up.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i);
    std::vector<png_bytep> rows;
    for (int y = 0; y < height; ++y) rows.push_back(pixels.data() + std::size_t(y) * std::size_t(width) * 4);
    png_set_rows(png, info, rows.data());
    // PNG_TRANSFORM_IDENTITY writes the rows exactly as given. With ADAM7 the image is stored in
    // seven passes.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(PngDecode, InterlacedPicturesComeOutWhole) {
    for (const bool interlaced : {false, true}) {
        // The interlaced and plain encodings of the same pixels must decode to identical bytes.
        const auto picture = decode_png(png_of(5, 9, interlaced));
        ASSERT_TRUE(picture) << interlaced;
        EXPECT_EQ(picture->width, 5);
        EXPECT_EQ(picture->height, 9);
        for (std::size_t i = 0; i < picture->rgba.size(); ++i) {
            ASSERT_EQ(picture->rgba[i], static_cast<unsigned char>(i)) << interlaced << " at " << i;
        }
    }
}

}  // namespace
