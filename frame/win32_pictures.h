// SPDX-License-Identifier: GPL-3.0-or-later
// PNG pictures decoded by Windows' own imaging component (WIC) into bitmaps
// that GDI draws with their alpha channel.
#pragma once

#include <windows.h>

#include <span>

namespace sparvik::frame::win32 {

struct Size {
    int width = 0;
    int height = 0;
};

// The picture's size; nothing (0 x 0) when the bytes are not a picture WIC reads.
Size picture_size(std::span<const unsigned char> png);

// A top-down 32-bit DIB section with premultiplied alpha, scaled to `size`
// with area averaging; null when the picture does not decode.
HBITMAP decode_picture(std::span<const unsigned char> png, Size size);

// Releases the imaging component at shut-down.
void release_pictures();

}  // namespace sparvik::frame::win32
