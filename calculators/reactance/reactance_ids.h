// SPDX-License-Identifier: GPL-3.0-or-later
// The identifiers of the windows of this menu, one namespace per calculator.
#pragma once

namespace sparvik {

namespace rea_kap {
// rea_kap takes 203 to 215, and rea_ind follows from 216 to 228. Both blocks list their fields in
// the same order, so capacitance and inductance sit in the same slot.
inline constexpr int menu_item = 203;
inline constexpr int window = 204;
inline constexpr int instructions = 205;
// Each label is one below its field, matching the named_by pairs.
inline constexpr int frequency_label = 206;
inline constexpr int frequency = 207;
inline constexpr int capacitance_label = 208;
inline constexpr int capacitance = 209;
inline constexpr int reactance_label = 210;
inline constexpr int reactance = 211;
// The buttons close each block in the order example, compute, reset, close.
inline constexpr int example_button = 212;
inline constexpr int compute_button = 213;
inline constexpr int reset_button = 214;
inline constexpr int close_button = 215;
}  // namespace rea_kap

namespace rea_ind {
inline constexpr int menu_item = 216;
inline constexpr int window = 217;
inline constexpr int instructions = 218;
inline constexpr int frequency_label = 219;
inline constexpr int frequency = 220;
inline constexpr int inductance_label = 221;
inline constexpr int inductance = 222;
inline constexpr int reactance_label = 223;
inline constexpr int reactance = 224;
inline constexpr int example_button = 225;
inline constexpr int compute_button = 226;
inline constexpr int reset_button = 227;
inline constexpr int close_button = 228;
}  // namespace rea_ind

}  // namespace sparvik
