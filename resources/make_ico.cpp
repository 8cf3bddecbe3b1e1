// SPDX-License-Identifier: GPL-3.0-or-later
// Packs square RGBA PNGs into one Windows icon file. Pictures up to 48 px
// are stored as 32-bit bitmaps with their mask, which every reader of icons
// understands; larger ones stay PNG, as Windows expects at 256 px.
//   c++ -std=c++20 -O2 make_ico.cpp -lpng -o make_ico && ./make_ico icon.ico icon_16.png icon_256.png
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Writes little-endian, low byte first, as the icon and bitmap headers store their fields.
void put16(Bytes& out, unsigned value) {
    out.push_back(static_cast<unsigned char>(value & 0xFFU));
    out.push_back(static_cast<unsigned char>((value >> 8U) & 0xFFU));
}

// Writes the low 16 bits first, so four bytes come out little-endian.
void put32(Bytes& out, std::uint32_t value) {
    put16(out, value & 0xFFFFU);
    put16(out, value >> 16U);
}

// A bottom-up BGRA bitmap of twice the height (colour, then the AND mask).
bool bitmap_entry(const char* path, Bytes& out, unsigned& size) {
    // The simplified libpng reader needs a zeroed struct with its version set before reading
    // begins.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path) == 0) return false;
    // Blue comes first because bitmap pixels are stored in BGRA order.
    image.format = PNG_FORMAT_BGRA;
    Bytes pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) return false;
    size = image.width;
    const unsigned width = image.width;
    const unsigned height = image.height;
    // Writes a 40-byte bitmap header: width, then a doubled height that covers colour plus mask, 1
    // plane, 32 bits, and six zero fields.
    put32(out, 40);
    put32(out, width);
    put32(out, height * 2);
    put16(out, 1);
    put16(out, 32);
    for (int i = 0; i < 6; ++i) put32(out, 0);
    // y counts down from height - 1 to 0, so the bottom row is written first.
    for (unsigned y = height; y-- > 0;) {
        out.insert(out.end(), pixels.begin() + std::ptrdiff_t(y * width * 4),
                   pixels.begin() + std::ptrdiff_t((y + 1) * width * 4));
    }
    // The mask uses one bit per pixel, with rows padded to a multiple of 4 bytes. A width of 16
    // gives 4 bytes per row and 48 gives 8.
    const unsigned mask_row = (width + 31) / 32 * 4;
    for (unsigned y = height; y-- > 0;) {
        Bytes row(mask_row, 0);
        for (unsigned x = 0; x < width; ++x) {
            // The bit is set only where alpha is exactly 0. The most significant bit of each byte
            // is the leftmost pixel.
            if (pixels[(y * width + x) * 4 + 3] == 0) row[x / 8] |= static_cast<unsigned char>(0x80U >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_ico ICON PNG...\n");
        return 2;
    }
    const int count = argc - 2;
    std::vector<Bytes> images;
    std::vector<unsigned> sizes;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        Bytes png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The width is a big-endian value at bytes 16-19, after the 8-byte signature and the IHDR
        // chunk's length and type, so 24 bytes are the least that can be read.
        if (png.size() < 24) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        const unsigned width = unsigned(png[16]) << 24U | unsigned(png[17]) << 16U | unsigned(png[18]) << 8U | png[19];
        Bytes entry;
        unsigned size = width;
        // Only pictures up to 48 px wide are decoded. Their width doubles as their height, since
        // the pictures are taken to be square.
        if (width <= 48 && !bitmap_entry(argv[i], entry, size)) {
            std::fprintf(stderr, "cannot decode %s\n", argv[i]);
            return 1;
        }
        // Wider pictures are stored as their unchanged PNG bytes.
        images.push_back(width <= 48 ? entry : png);
        sizes.push_back(size);
    }
    Bytes out;
    // The directory header holds a reserved 0, type 1 for an icon, and the image count.
    put16(out, 0);
    put16(out, 1);
    put16(out, unsigned(count));
    // Image data starts after the 6-byte header and one 16-byte entry per image, so two images
    // start at 38.
    std::uint32_t offset = 6 + 16 * std::uint32_t(count);
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A single byte holds each dimension, so 256 and above are written as 0.
        out.push_back(static_cast<unsigned char>(sizes[i] >= 256 ? 0 : sizes[i]));
        out.push_back(static_cast<unsigned char>(sizes[i] >= 256 ? 0 : sizes[i]));
        // A colour count of 0 and a reserved 0, followed by 1 plane and 32 bits per pixel.
        out.push_back(0);
        out.push_back(0);
        put16(out, 1);
        put16(out, 32);
        put32(out, std::uint32_t(images[i].size()));
        put32(out, offset);
        offset += std::uint32_t(images[i].size());
    }
    for (const Bytes& image : images) out.insert(out.end(), image.begin(), image.end());
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    return file ? 0 : 1;
}
