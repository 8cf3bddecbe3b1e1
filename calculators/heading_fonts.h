// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts calculator windows load for their headings. They live here
// together so that the program can prepare them while it is idle, before
// the first window that uses one opens.
#pragma once

#include "frame/calculator.h"

namespace sparvik::heading_fonts {

inline constexpr frame::Font about{23, "Arial", 12, true};        // INFO
inline constexpr frame::Font colour_code{22, "Arial", 10, true};  // RESCOL
inline constexpr frame::Font all[] = {about, colour_code};

}  // namespace sparvik::heading_fonts
