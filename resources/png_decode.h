// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding of the PNG pictures held inside the program.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

#include "resources/picture.h"

namespace sparvik::resources {

// Memory for the decoded rows, top to bottom: the first row and the distance
// between rows in bytes (at least 4 times the width), or a null pointer to
// refuse the picture.
struct RowMemory {
    unsigned char* first = nullptr;
    std::ptrdiff_t stride = 0;
};

// Any PNG (palette, grey or RGB, with or without alpha) as 8-bit RGBA, not
// premultiplied, straight into memory that `allocate` gives once the size
// is known, so the caller's own image needs no further copy. False
// when the bytes are not a PNG that libpng can read, or allocate refused;
// the memory may then hold part of the picture.
bool decode_png(std::span<const unsigned char> png, const std::function<RowMemory(int width, int height)>& allocate);

// The same as one 8-bit RGBA picture; nothing when it does not decode.
std::optional<Picture> decode_png(std::span<const unsigned char> png);

}  // namespace sparvik::resources
