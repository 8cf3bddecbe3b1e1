// SPDX-License-Identifier: GPL-3.0-or-later
// The identifiers of the windows of this menu, one namespace per calculator.
#pragma once

namespace sparvik {

namespace wire_koax {
// wire_koax takes 261 to 271, and wire_ohm follows from 272 to 284 with no gap.
inline constexpr int menu_item = 261;
inline constexpr int window = 262;
inline constexpr int instructions = 263;
inline constexpr int metres_label = 264;
inline constexpr int metres = 265;
inline constexpr int megahertz_label = 266;
inline constexpr int megahertz = 267;
inline constexpr int example_button = 268;
inline constexpr int compute_button = 269;
inline constexpr int reset_button = 270;
inline constexpr int close_button = 271;
}  // namespace wire_koax

namespace wire_ohm {
inline constexpr int menu_item = 272;
inline constexpr int window = 273;
inline constexpr int instructions = 274;
// wire_ohm's list takes the place a field would, with its label one below it, like the field
// pairs.
inline constexpr int material_label = 275;
inline constexpr int material_list = 276;
inline constexpr int diameter_label = 277;
inline constexpr int diameter = 278;
inline constexpr int length_label = 279;
inline constexpr int length = 280;
// The buttons end the block in the order example, compute, reset, close.
inline constexpr int example_button = 281;
inline constexpr int compute_button = 282;
inline constexpr int reset_button = 283;
inline constexpr int close_button = 284;
}  // namespace wire_ohm

}  // namespace sparvik
