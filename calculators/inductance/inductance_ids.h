// SPDX-License-Identifier: GPL-3.0-or-later
// The identifiers of the windows of this menu, one namespace per calculator.
#pragma once

namespace sparvik {

namespace ind_coil {
// In ind_coil each row takes three consecutive numbers, in the order label, note, field, matching
// the side notes in IND_COIL.cpp. The block runs from 229 to 247.
inline constexpr int menu_item = 229;
inline constexpr int window = 230;
inline constexpr int instructions = 231;
inline constexpr int diameter_label = 232;
inline constexpr int diameter_note = 233;
inline constexpr int diameter = 234;
inline constexpr int length_label = 235;
inline constexpr int length_note = 236;
inline constexpr int length = 237;
inline constexpr int turns_label = 238;
inline constexpr int turns_note = 239;
inline constexpr int turns = 240;
inline constexpr int inductance_label = 241;
inline constexpr int inductance_note = 242;
inline constexpr int inductance = 243;
inline constexpr int example_button = 244;
inline constexpr int compute_button = 245;
inline constexpr int reset_button = 246;
inline constexpr int close_button = 247;
}  // namespace ind_coil

namespace ind_toroid {
// ind_toroid continues at 248 with plain label-then-field pairs for AL value, inductance and
// turns, and ends at 260.
inline constexpr int menu_item = 248;
inline constexpr int window = 249;
inline constexpr int instructions = 250;
inline constexpr int al_value_label = 251;
inline constexpr int al_value = 252;
inline constexpr int inductance_label = 253;
inline constexpr int inductance = 254;
inline constexpr int turns_label = 255;
inline constexpr int turns = 256;
inline constexpr int example_button = 257;
inline constexpr int compute_button = 258;
inline constexpr int reset_button = 259;
inline constexpr int close_button = 260;
}  // namespace ind_toroid

}  // namespace sparvik
