// SPDX-License-Identifier: GPL-3.0-or-later
// The identifiers of the windows of this menu, one namespace per calculator.
#pragma once

namespace sparvik {

namespace db_ggr {
// Each calculator takes a run of numbers starting with its menu item and window, then
// instructions, a label and a field for each input, and the example, compute, reset and close
// buttons. The runs cover 285 to 334 without overlap.
inline constexpr int menu_item = 285;
inline constexpr int window = 286;
inline constexpr int instructions = 287;
inline constexpr int decibels_label = 288;
inline constexpr int decibels = 289;
inline constexpr int times_label = 290;
inline constexpr int times = 291;
inline constexpr int example_button = 292;
inline constexpr int compute_button = 293;
inline constexpr int reset_button = 294;
inline constexpr int close_button = 295;
}  // namespace db_ggr

namespace db_loss {
inline constexpr int menu_item = 296;
inline constexpr int window = 297;
inline constexpr int instructions = 298;
inline constexpr int cable_length_label = 299;
inline constexpr int cable_length = 300;
inline constexpr int cable_loss_label = 301;
inline constexpr int cable_loss = 302;
inline constexpr int length_label = 303;
inline constexpr int length = 304;
inline constexpr int example_button = 305;
inline constexpr int compute_button = 306;
inline constexpr int reset_button = 307;
inline constexpr int close_button = 308;
}  // namespace db_loss

namespace db_effekt {
inline constexpr int menu_item = 309;
inline constexpr int window = 310;
inline constexpr int instructions = 311;
inline constexpr int input_label = 312;
inline constexpr int input = 313;
inline constexpr int output_label = 314;
inline constexpr int output = 315;
// 316 and 317 are left out of this run, so the example button comes at 318, three above output at
// 315.
inline constexpr int example_button = 318;
inline constexpr int compute_button = 319;
inline constexpr int reset_button = 320;
inline constexpr int close_button = 321;
}  // namespace db_effekt

namespace db_dbm {
// db_dbm begins at 322, right after db_effekt's close button at 321.
inline constexpr int menu_item = 322;
inline constexpr int window = 323;
inline constexpr int instructions = 324;
inline constexpr int dbm_label = 325;
inline constexpr int dbm = 326;
inline constexpr int milliwatts_label = 327;
inline constexpr int milliwatts = 328;
// 329 is skipped between milliwatts and the S-meter list. The list has no label, so it has no
// label number of its own.
inline constexpr int s_meter = 330;
inline constexpr int example_button = 331;
inline constexpr int compute_button = 332;
inline constexpr int reset_button = 333;
inline constexpr int close_button = 334;
}  // namespace db_dbm

}  // namespace sparvik
