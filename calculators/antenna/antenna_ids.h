// SPDX-License-Identifier: GPL-3.0-or-later
// The identifiers of the windows of this menu, one namespace per calculator.
#pragma once

namespace sparvik {

namespace ant_vert {
// Each calculator takes a run of consecutive numbers in the same order: menu item, window,
// instructions, a label and a field for each input, then the example, compute, reset and close
// buttons. The runs follow one another from 98 to 176 without gaps or overlaps.
inline constexpr int menu_item = 98;
// window is the value each calculator passes as .window to frame::run.
inline constexpr int window = 99;
inline constexpr int instructions = 100;
// Each label number sits just below its field's number, and named_by ties that label to the field
// in the layout.
inline constexpr int height_label = 101;
inline constexpr int height = 102;
inline constexpr int diameter_label = 103;
inline constexpr int diameter = 104;
// example_button is the identifier the calculators pass in .buttons to frame::run.
inline constexpr int example_button = 105;
inline constexpr int compute_button = 106;
inline constexpr int reset_button = 107;
inline constexpr int close_button = 108;
}  // namespace ant_vert

namespace ant_stege {
// ant_stege starts at 109, right after ant_vert's close button at 108.
inline constexpr int menu_item = 109;
inline constexpr int window = 110;
inline constexpr int instructions = 111;
inline constexpr int spacing_label = 112;
inline constexpr int spacing = 113;
inline constexpr int wire_diameter_label = 114;
inline constexpr int wire_diameter = 115;
inline constexpr int example_button = 116;
inline constexpr int compute_button = 117;
inline constexpr int reset_button = 118;
inline constexpr int close_button = 119;
}  // namespace ant_stege

namespace ant_meter {
inline constexpr int menu_item = 120;
inline constexpr int window = 121;
inline constexpr int instructions = 122;
inline constexpr int frequency_label = 123;
inline constexpr int frequency = 124;
inline constexpr int velocity_factor_label = 125;
inline constexpr int velocity_factor = 126;
inline constexpr int example_button = 127;
inline constexpr int compute_button = 128;
inline constexpr int reset_button = 129;
inline constexpr int close_button = 130;
}  // namespace ant_meter

namespace ant_effektiv {
// The order of the namespaces follows the order in which the procedures are declared in
// calculators.h: vert, stege, meter, effektiv, rl, rrad, erp.
inline constexpr int menu_item = 131;
inline constexpr int window = 132;
inline constexpr int instructions = 133;
inline constexpr int vertical_height_label = 134;
inline constexpr int vertical_height = 135;
inline constexpr int horizontal_length_label = 136;
inline constexpr int horizontal_length = 137;
inline constexpr int example_button = 138;
inline constexpr int compute_button = 139;
inline constexpr int reset_button = 140;
inline constexpr int close_button = 141;
}  // namespace ant_effektiv

namespace ant_rl {
inline constexpr int menu_item = 142;
inline constexpr int window = 143;
inline constexpr int instructions = 144;
inline constexpr int power_label = 145;
inline constexpr int power = 146;
inline constexpr int current_label = 147;
inline constexpr int current = 148;
inline constexpr int example_button = 149;
inline constexpr int compute_button = 150;
inline constexpr int reset_button = 151;
inline constexpr int close_button = 152;
}  // namespace ant_rl

namespace ant_rrad {
inline constexpr int menu_item = 153;
inline constexpr int window = 154;
inline constexpr int instructions = 155;
inline constexpr int frequency_label = 156;
inline constexpr int frequency = 157;
inline constexpr int effective_height_label = 158;
inline constexpr int effective_height = 159;
inline constexpr int example_button = 160;
inline constexpr int compute_button = 161;
inline constexpr int reset_button = 162;
inline constexpr int close_button = 163;
}  // namespace ant_rrad

namespace ant_erp {
// ant_erp has three inputs instead of two, so its run is two numbers longer, from 164 to 176.
inline constexpr int menu_item = 164;
inline constexpr int window = 165;
inline constexpr int instructions = 166;
inline constexpr int radiation_resistance_label = 167;
inline constexpr int radiation_resistance = 168;
inline constexpr int loss_resistance_label = 169;
inline constexpr int loss_resistance = 170;
inline constexpr int power_label = 171;
inline constexpr int power = 172;
inline constexpr int example_button = 173;
inline constexpr int compute_button = 174;
inline constexpr int reset_button = 175;
inline constexpr int close_button = 176;
}  // namespace ant_erp

}  // namespace sparvik
