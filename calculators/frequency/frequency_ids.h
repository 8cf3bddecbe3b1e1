// SPDX-License-Identifier: GPL-3.0-or-later
// The identifiers of the windows of this menu, one namespace per calculator.
#pragma once

namespace sparvik {

namespace fq_lc {
// FQ_LC.cpp passes window to frame::run and reads the four fields through form.number. Each label
// is numbered one below the field it names. The fq_lc numbers run without gaps from 24 to 38, and
// fq_tid goes on at 39, so adding an identifier here means renumbering every block that follows.
inline constexpr int menu_item = 24;
inline constexpr int window = 25;
inline constexpr int instructions = 26;
inline constexpr int inductance_label = 27;
inline constexpr int inductance = 28;
inline constexpr int capacitance_label = 29;
inline constexpr int capacitance = 30;
inline constexpr int frequency_label = 31;
inline constexpr int frequency = 32;
inline constexpr int impedance_label = 33;
inline constexpr int impedance = 34;
inline constexpr int example_button = 35;
inline constexpr int compute_button = 36;
inline constexpr int reset_button = 37;
inline constexpr int close_button = 38;
}  // namespace fq_lc

namespace fq_tid {
// fq_tid has a single field, frequency, which FQ_TID.cpp reads. Its block starts at 39, right
// after fq_lc's close_button, and ends at 47.
inline constexpr int menu_item = 39;
inline constexpr int window = 40;
inline constexpr int instructions = 41;
inline constexpr int frequency_label = 42;
inline constexpr int frequency = 43;
inline constexpr int example_button = 44;
inline constexpr int compute_button = 45;
inline constexpr int reset_button = 46;
inline constexpr int close_button = 47;
}  // namespace fq_tid

namespace q_value {
// q_value picks up at 48, after fq_tid's 47, and ends at 58. resistance and reactance are the two
// fields Q_VALUE.cpp reads, each numbered one above its label.
inline constexpr int menu_item = 48;
inline constexpr int window = 49;
inline constexpr int instructions = 50;
inline constexpr int resistance_label = 51;
inline constexpr int resistance = 52;
inline constexpr int reactance_label = 53;
inline constexpr int reactance = 54;
inline constexpr int example_button = 55;
inline constexpr int compute_button = 56;
inline constexpr int reset_button = 57;
inline constexpr int close_button = 58;
}  // namespace q_value

}  // namespace sparvik
