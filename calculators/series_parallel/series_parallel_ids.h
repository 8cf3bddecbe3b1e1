// SPDX-License-Identifier: GPL-3.0-or-later
// The identifiers of the windows of this menu, one namespace per calculator.
#pragma once

namespace sparvik {

namespace serie_ohm {
// serie_ohm takes 335 to 347, serie_para 348 to 358 and serie_pararlc 359 to 375, with no gaps.
// The info window in information_ids.h starts at 376.
inline constexpr int menu_item = 335;
inline constexpr int window = 336;
inline constexpr int instructions = 337;
inline constexpr int voltage_label = 338;
inline constexpr int voltage = 339;
inline constexpr int r1_label = 340;
inline constexpr int r1 = 341;
inline constexpr int r2_label = 342;
inline constexpr int r2 = 343;
inline constexpr int example_button = 344;
inline constexpr int compute_button = 345;
inline constexpr int reset_button = 346;
inline constexpr int close_button = 347;
}  // namespace serie_ohm

namespace serie_para {
inline constexpr int menu_item = 348;
inline constexpr int window = 349;
inline constexpr int instructions = 350;
inline constexpr int r1_label = 351;
inline constexpr int r1 = 352;
inline constexpr int r2_label = 353;
// serie_para has only two resistor pairs, so its block is 11 identifiers long.
inline constexpr int r2 = 354;
inline constexpr int example_button = 355;
inline constexpr int compute_button = 356;
inline constexpr int reset_button = 357;
inline constexpr int close_button = 358;
}  // namespace serie_para

namespace serie_pararlc {
inline constexpr int menu_item = 359;
inline constexpr int window = 360;
inline constexpr int instructions = 361;
inline constexpr int component_1_label = 362;
// The component fields are 363, 365, 367, 369 and 371. SERIE_PARARLC.cpp reads them through these
// literal numbers in its fields array, so renumbering them here changes what it reads.
inline constexpr int component_1 = 363;
inline constexpr int component_2_label = 364;
inline constexpr int component_2 = 365;
inline constexpr int component_3_label = 366;
inline constexpr int component_3 = 367;
inline constexpr int component_4_label = 368;
inline constexpr int component_4 = 369;
inline constexpr int component_5_label = 370;
inline constexpr int component_5 = 371;
// As in the other blocks, the buttons follow in the order example, compute, reset, close.
inline constexpr int example_button = 372;
inline constexpr int compute_button = 373;
inline constexpr int reset_button = 374;
inline constexpr int close_button = 375;
}  // namespace serie_pararlc

}  // namespace sparvik
