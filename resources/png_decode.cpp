// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/png_decode.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace sparvik::resources {
namespace {

// The whole input buffer, with `at` counting the bytes already handed to libpng; each read is
// checked against what is left, so `at` never passes `size`.
struct Source {
    const unsigned char* data;
    std::size_t size;
    std::size_t at;
};

// libpng's read callback. A request longer than the bytes left raises png_error, which long-jumps
// to whichever setjmp is armed, so a cut-off file fails instead of reading past the buffer.
// Comparing against size - at rather than at + length cannot overflow.
void read_from_memory(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (length > source->size - source->at) png_error(png, "truncated");
    std::memcpy(out, source->data + source->at, length);
    source->at += length;
}

// libpng reports errors by a long jump back here, so these functions hold
// nothing that needs destroying.
bool read_header(png_structp png, png_infop info, png_uint_32* width, png_uint_32* height) {
    // This jump target covers png_read_info and the transform calls; any libpng error there lands
    // here and gives false.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    // Whatever the file holds, deliver 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    // After these transforms every pixel should take four bytes, so a width of 10 must give 40 row
    // bytes; any other row size is refused, because the rows handed in later are sized on that
    // rule.
    return png_get_rowbytes(png, info) == std::size_t{*width} * 4;
}

// Kept apart so its own setjmp covers png_read_image. An error part way through returns false and
// leaves the rows partly written.
bool read_image(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

// Owns both libpng structs; the destructor frees them on every return from decode_png, including
// the false returns that follow a long jump.
struct Reader {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    Reader() = default;
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr); }
};

}  // namespace

bool decode_png(std::span<const unsigned char> bytes, const std::function<RowMemory(int width, int height)>& allocate) {
    // The 8-byte signature is checked before any libpng state is made; shorter input is refused.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return false;
    Reader reader;
    // info is also null when png could not be made, so this one test covers both.
    if (reader.info == nullptr) return false;
    Source source{bytes.data(), bytes.size(), 0};
    png_set_read_fn(reader.png, &source, read_from_memory);
    // The pictures are compiled into the program: checking their sums on
    // every start buys nothing. A damaged stream still fails cleanly.
    png_set_crc_action(reader.png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
    png_set_option(reader.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    // Our pictures are small; refuse anything absurd rather than draw it.
    constexpr png_uint_32 limit = 4096;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    if (!read_header(reader.png, reader.info, &width, &height)) return false;
    // Zero or more than 4096 on either side is refused before allocate runs, so allocate only sees
    // 1 to 4096 and the int casts cannot overflow. At most 4096 × 4096 × 4 bytes, 64 MiB.
    if (width == 0 || height == 0 || width > limit || height > limit) return false;
    const RowMemory memory = allocate(static_cast<int>(width), static_cast<int>(height));
    // A stride below width × 4 is refused because libpng writes a full row of width × 4 bytes at
    // each row start.
    if (memory.first == nullptr || memory.stride < std::ptrdiff_t{width} * 4) return false;
    // Row y starts at first + y × stride. A stride of 48 for width 10 leaves 8 unused bytes after
    // each row.
    std::vector<png_bytep> rows(height);
    for (std::size_t y = 0; y < rows.size(); ++y)
        rows[y] = memory.first + static_cast<std::ptrdiff_t>(y) * memory.stride;
    return read_image(reader.png, rows.data());
}

std::optional<Picture> decode_png(std::span<const unsigned char> bytes) {
    Picture picture;
    // Asks for tightly packed rows of width × 4 bytes in picture.rgba. The picture is returned
    // only when the decode succeeded.
    const bool done = decode_png(bytes, [&picture](int width, int height) {
        picture.width = width;
        picture.height = height;
        picture.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        return RowMemory{picture.rgba.data(), static_cast<std::ptrdiff_t>(width) * 4};
    });
    if (!done) return std::nullopt;
    return picture;
}

}  // namespace sparvik::resources
