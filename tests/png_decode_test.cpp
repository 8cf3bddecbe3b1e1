// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/png_decode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "resources/embedded.h"

namespace {

using sparvik::resources::decode_png;

TEST(PngDecode, LogoIsRgbaWithTransparentCorners) {
    const auto logo = decode_png(sparvik::resources::logo_png);
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->width, 800);
    EXPECT_EQ(logo->height, 600);
    ASSERT_EQ(logo->rgba.size(), 800U * 600U * 4U);
    EXPECT_EQ(logo->rgba[3], 0) << "top left corner";
    EXPECT_EQ(logo->rgba[(300U * 800U + 400U) * 4U + 3U], 255) << "centre";
}

TEST(PngDecode, DamagedDataGivesNothing) {
    const std::vector<unsigned char> logo(sparvik::resources::logo_png.begin(), sparvik::resources::logo_png.end());
    const std::vector<unsigned char> truncated(logo.begin(), logo.begin() + 5000);
    std::vector<unsigned char> scrambled = logo;
    for (std::size_t i = 100; i < scrambled.size(); i += 7) scrambled[i] ^= 0x5A;
    EXPECT_FALSE(decode_png({}));
    EXPECT_FALSE(decode_png(std::vector<unsigned char>{'n', 'o', 't', ' ', 'p', 'n', 'g', '!', '!'}));
    EXPECT_FALSE(decode_png(std::vector<unsigned char>(logo.begin(), logo.begin() + 8)));
    EXPECT_FALSE(decode_png(truncated));
    EXPECT_FALSE(decode_png(scrambled));
}

TEST(PngDecode, RowsLandWhereTheCallerSaysAndNowhereElse) {
    const auto plain = decode_png(sparvik::resources::band_gold_png);
    ASSERT_TRUE(plain);
    // Two bytes of padding after each row, as an image with aligned rows has.
    const std::size_t row = std::size_t(plain->width) * 4, stride = row + 2;
    std::vector<unsigned char> memory(stride * std::size_t(plain->height), 0xEE);
    ASSERT_TRUE(decode_png(sparvik::resources::band_gold_png, [&](int, int) {
        return sparvik::resources::RowMemory{memory.data(), std::ptrdiff_t(stride)};
    }));
    for (std::size_t y = 0; y < std::size_t(plain->height); ++y) {
        const auto* at = memory.data() + y * stride;
        EXPECT_TRUE(std::equal(at, at + row, plain->rgba.begin() + std::ptrdiff_t(y * row))) << y;
        EXPECT_EQ(at[row], 0xEE);
        EXPECT_EQ(at[row + 1], 0xEE);
    }
}

TEST(PngDecode, RefusedOrTooNarrowMemoryGivesNothing) {
    std::vector<unsigned char> memory(22 * 20 * 4);
    for (const std::ptrdiff_t stride : {0, 22 * 4 - 1, -22 * 4}) {
        EXPECT_FALSE(decode_png(sparvik::resources::band_gold_png, [&](int, int) {
            return sparvik::resources::RowMemory{memory.data(), stride};
        })) << stride;
    }
    EXPECT_FALSE(
        decode_png(sparvik::resources::band_gold_png, [](int, int) { return sparvik::resources::RowMemory{}; }));
}

}  // namespace
