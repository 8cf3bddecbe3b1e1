// SPDX-License-Identifier: GPL-3.0-or-later
// Constants several calculators share. The formulas compute in 32-bit
// floats, so pi is the float nearest to it; every result depends on these
// exact values.
#pragma once

namespace sparvik::numbers {

inline constexpr float pi = 3.1415927F;
inline constexpr float two_pi = 6.2831855F;
static_assert(two_pi == 2 * pi, "2 pi is exactly twice the float pi");

}  // namespace sparvik::numbers
