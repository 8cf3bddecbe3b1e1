// SPDX-License-Identifier: GPL-3.0-or-later
// The identifiers of the windows of this menu, one namespace per calculator.
#pragma once

namespace sparvik {

namespace eff_ohm {
// eff_ohm takes 59 to 71. Each block follows the previous one with no gap: eff_joule 72 to 86,
// eff_topp 87 to 97.
inline constexpr int menu_item = 59;
inline constexpr int window = 60;
inline constexpr int instructions = 61;
// Each label sits one below its field, matching the named_by pairs in the layouts.
inline constexpr int voltage_label = 62;
inline constexpr int voltage = 63;
inline constexpr int resistance_label = 64;
inline constexpr int resistance = 65;
inline constexpr int current_label = 66;
inline constexpr int current = 67;
// Every block ends with its buttons in the order example, compute, reset, close.
inline constexpr int example_button = 68;
inline constexpr int compute_button = 69;
inline constexpr int reset_button = 70;
inline constexpr int close_button = 71;
}  // namespace eff_ohm

namespace eff_joule {
// eff_joule has one more label-and-field pair than eff_ohm, so its block is 15 identifiers long
// against 13.
inline constexpr int menu_item = 72;
inline constexpr int window = 73;
inline constexpr int instructions = 74;
inline constexpr int power_label = 75;
inline constexpr int power = 76;
inline constexpr int voltage_label = 77;
inline constexpr int voltage = 78;
inline constexpr int current_label = 79;
inline constexpr int current = 80;
inline constexpr int resistance_label = 81;
inline constexpr int resistance = 82;
inline constexpr int example_button = 83;
inline constexpr int compute_button = 84;
inline constexpr int reset_button = 85;
inline constexpr int close_button = 86;
}  // namespace eff_joule

namespace eff_topp {
// eff_topp has two label-and-field pairs, which gives 11 identifiers.
inline constexpr int menu_item = 87;
inline constexpr int window = 88;
inline constexpr int instructions = 89;
inline constexpr int peak_voltage_label = 90;
inline constexpr int peak_voltage = 91;
inline constexpr int resistance_label = 92;
inline constexpr int resistance = 93;
inline constexpr int example_button = 94;
inline constexpr int compute_button = 95;
inline constexpr int reset_button = 96;
inline constexpr int close_button = 97;
}  // namespace eff_topp

}  // namespace sparvik
