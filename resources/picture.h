// SPDX-License-Identifier: GPL-3.0-or-later
// A decoded picture, as the toolkits draw it.
#pragma once

#include <cstdint>
#include <vector>

namespace sparvik::resources {

// 8-bit RGBA, rows top to bottom, not premultiplied.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace sparvik::resources
