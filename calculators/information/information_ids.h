// SPDX-License-Identifier: GPL-3.0-or-later
// The identifiers of the windows of this menu, one namespace per calculator.
#pragma once

namespace sparvik {

namespace info {
// The info identifiers run from 376 to 385 with no gap. No number here is shared with the other id
// headers: power 59 to 97, reactance 203 to 228, wire 261 to 284, series 335 to 375, rescol 386 to
// 410.
inline constexpr int menu_item = 376;
inline constexpr int window = 377;
inline constexpr int heading = 378;
// Code that walks the lines can go from first_line to last_line inclusive: 384 - 379 + 1 = 6.
inline constexpr int first_line = 379;  // six lines, one identifier each
inline constexpr int last_line = 384;
inline constexpr int close_button = 385;
}  // namespace info

namespace rescol {
// rescol starts at 386, directly after info's close_button at 385.
inline constexpr int menu_item = 386;
inline constexpr int window = 387;
inline constexpr int instructions = 388;
inline constexpr int three_heading = 389;
inline constexpr int four_heading = 390;
// Each label identifier is its field's identifier minus one, the same pairing the calculators pass
// to named_by.
inline constexpr int three_first_label = 391;
inline constexpr int three_first = 392;
inline constexpr int three_second_label = 393;
inline constexpr int three_second = 394;
inline constexpr int three_multiplier_label = 395;
inline constexpr int three_multiplier = 396;
inline constexpr int four_first_label = 397;
inline constexpr int four_first = 398;
inline constexpr int four_second_label = 399;
inline constexpr int four_second = 400;
inline constexpr int four_third_label = 401;
inline constexpr int four_third = 402;
inline constexpr int four_multiplier_label = 403;
inline constexpr int four_multiplier = 404;
inline constexpr int example_three = 405;
inline constexpr int example_four = 406;
inline constexpr int compute_three = 407;
inline constexpr int compute_four = 408;
inline constexpr int reset_button = 409;
inline constexpr int close_button = 410;
}  // namespace rescol

}  // namespace sparvik
