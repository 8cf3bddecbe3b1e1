// SPDX-License-Identifier: GPL-3.0-or-later
// The identifiers of the windows of this menu, one namespace per calculator.
#pragma once

namespace sparvik {

namespace imp_trafo {
// imp_trafo runs from 177 to 191, and imp_kabel picks up at 192, so the two blocks form one
// unbroken range. Each label is numbered one below the field it names.
inline constexpr int menu_item = 177;
inline constexpr int window = 178;
inline constexpr int instructions = 179;
inline constexpr int primary_turns_label = 180;
inline constexpr int primary_turns = 181;
inline constexpr int primary_impedance_label = 182;
inline constexpr int primary_impedance = 183;
inline constexpr int secondary_turns_label = 184;
inline constexpr int secondary_turns = 185;
inline constexpr int secondary_impedance_label = 186;
inline constexpr int secondary_impedance = 187;
inline constexpr int example_button = 188;
inline constexpr int compute_button = 189;
inline constexpr int reset_button = 190;
inline constexpr int close_button = 191;
}  // namespace imp_trafo

namespace imp_kabel {
// IMP_KABEL.cpp reads outer_diameter and inner_diameter. Its example button is 199, and
// close_button at 202 ends the range.
inline constexpr int menu_item = 192;
inline constexpr int window = 193;
inline constexpr int instructions = 194;
inline constexpr int outer_diameter_label = 195;
inline constexpr int outer_diameter = 196;
inline constexpr int inner_diameter_label = 197;
inline constexpr int inner_diameter = 198;
inline constexpr int example_button = 199;
inline constexpr int compute_button = 200;
inline constexpr int reset_button = 201;
inline constexpr int close_button = 202;
}  // namespace imp_kabel

}  // namespace sparvik
