// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding of the PNG pictures held inside the program.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "resources/picture.h"

namespace sparvik::resources {

// Any PNG (palette, grey or RGB, with or without alpha) read from the top,
// some rows at a time, as 8-bit RGBA, not premultiplied: a picture can be
// drawn as it is decoded, with no whole copy of it held.
class PngRows {
public:
    // Reads the header only.
    explicit PngRows(std::span<const unsigned char> png);
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    // A PNG that libpng reads, of a size the program would draw, and no
    // read has failed so far.
    bool ok() const;
    int width() const;
    int height() const;

    // The next `count` rows into memory from `first`, `stride` bytes apart
    // (at least 4 times the width). False, and never ok() again, when the
    // stream is damaged, when there are not that many rows left, or when
    // an interlaced picture is read other than whole.
    bool read(unsigned char* first, std::ptrdiff_t stride, int count);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Memory for the decoded rows, top to bottom: the first row and the distance
// between rows in bytes (at least 4 times the width), or a null pointer to
// refuse the picture.
struct RowMemory {
    unsigned char* first = nullptr;
    std::ptrdiff_t stride = 0;
};

// The whole picture, straight into memory that `allocate` gives once the
// size is known, so the caller's own image needs no further copy. False
// when the bytes are not a PNG that libpng can read, or allocate refused;
// the memory may then hold part of the picture.
bool decode_png(std::span<const unsigned char> png, const std::function<RowMemory(int width, int height)>& allocate);

// The same as one 8-bit RGBA picture; nothing when it does not decode.
std::optional<Picture> decode_png(std::span<const unsigned char> png);

}  // namespace sparvik::resources
