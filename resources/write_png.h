// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the picture generators store what they drew: 8-bit RGBA,
// unfiltered rows at the highest compression. For these pictures that is
// the smallest file or close to it, and the quickest to decode at every
// start: there is no row filter to undo.
#pragma once

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

// False, after saying why on standard error, when the file cannot be written.
inline bool write_png(const char* path, int width, int height, const std::vector<png_byte>& rgba) {
    FILE* file = std::fopen(path, "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    std::vector<png_bytep> rows;
    for (int y = 0; y < height; ++y) rows.push_back(const_cast<png_bytep>(&rgba[std::size_t(y) * width * 4]));
    bool written = file != nullptr && info != nullptr;
    if (written && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(png, 0, PNG_FILTER_NONE);
        png_set_compression_level(png, 9);
        png_set_rows(png, info, rows.data());
        png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    } else {
        written = false;
    }
    png_destroy_write_struct(&png, &info);
    if (file != nullptr && std::fclose(file) != 0) written = false;
    if (!written) std::fprintf(stderr, "cannot write %s\n", path);
    return written;
}
