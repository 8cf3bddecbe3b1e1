// SPDX-License-Identifier: GPL-3.0-or-later
// The Reactance menu: capacitive and inductive reactance.
#include <gtest/gtest.h>

#include "calculators/reactance/reactance_ids.h"
#include "tests/replay_support.h"

namespace {

using namespace sparvik::testing;
namespace rea_ind = sparvik::rea_ind;
namespace rea_kap = sparvik::rea_kap;

// Checks the capacitive and inductive reactance calculators by replaying sessions and comparing
// their titled boxes. Each calculator solves for the one field of three left at zero. The worked
// cases fit frequency in MHz, capacitance in pF and inductance in uH. When all three fields are
// set, or only one, no box appears. Box titles are compared byte for byte, so the trailing space
// in several inductive titles must match.
TEST(Reactance, ExamplesRefillEveryField) {
    // The typed third field is put back to 0 by "Exempel".
    EXPECT_EQ(boxes(play(line::menu(rea_kap::menu_item) + line::type(rea_kap::reactance, "5") +
                         line::press(rea_kap::example_button) + line::press(rea_kap::compute_button))),
              (std::vector<Box>{{"Kapacitiv reaktans", "48.93 Ohm"}}));
    // Typing 5 into inductance does not survive, because the box solves for inductance: the
    // example left that field at zero.
    EXPECT_EQ(boxes(play(line::menu(rea_ind::menu_item) + line::type(rea_ind::inductance, "5") +
                         line::press(rea_ind::example_button) + line::press(rea_ind::compute_button))),
              (std::vector<Box>{{"Induktansen är ", "0.29 uH"}}));
    EXPECT_TRUE(boxes(play(line::menu(rea_kap::menu_item) + line::press(rea_kap::example_button) +
                           line::press(rea_kap::reset_button) + line::press(rea_kap::compute_button)))
                    .empty());
    EXPECT_TRUE(boxes(play(line::menu(rea_ind::menu_item) + line::press(rea_ind::example_button) +
                           line::press(rea_ind::reset_button) + line::press(rea_ind::compute_button)))
                    .empty());
}

// Xc = 1/(2πfC) with f in MHz and C in pF. For example, 2π · 27.105e6 · 120e-12 = 0.02044, whose
// reciprocal is 48.93 Ω, and solving backwards gives 27.11 MHz and 120.00 pF.
TEST(Reactance, CapacitiveFindsTheFieldLeftAtZero) {
    using namespace sparvik::rea_kap;
    // Other traced cases: f = 1 and X = 1 give 1/(2π · 1e6) = 159,155 pF. Tiny products underflow,
    // so dividing by them gives signed Infinity, and an infinite frequency gives 0.00 Ω.
    check_cases(
        menu_item, compute_button,
        {
            {{{capacitance, "120"}, {reactance, "48.93"}}, {{"Frekvensen är", "27.11 MHz"}}},
            {{{frequency, "27.105"}, {reactance, "48.93"}}, {{"Kapacitansen är", "120.00 pF"}}},
            {{{frequency, "-27.105"}, {capacitance, "120"}}, {{"Kapacitiv reaktans", "-48.93 Ohm"}}},
            // Formed in float, F * C would show 14,696.68.
            {{{frequency, "1.490"}, {capacitance, "7.268"}}, {{"Kapacitiv reaktans", "14,696.67 Ohm"}}},
            // NaN, text and -0 count as zero.
            {{{frequency, "NaN"}, {capacitance, "120"}, {reactance, "48.93"}}, {{"Frekvensen är", "27.11 MHz"}}},
            {{{frequency, "abc"}, {capacitance, "120"}, {reactance, "48.93"}}, {{"Frekvensen är", "27.11 MHz"}}},
            {{{frequency, "1"}, {capacitance, "-0"}, {reactance, "1"}}, {{"Kapacitansen är", "159,155.00 pF"}}},
            {{{frequency, "1e-30"}, {capacitance, "1e-30"}}, {{"Kapacitiv reaktans", "+Infinity Ohm"}}},
            {{{frequency, "1e-20"}, {reactance, "-1e-20"}}, {{"Kapacitansen är", "-Infinity pF"}}},
            {{{frequency, "+Infinity"}, {capacitance, "1"}}, {{"Kapacitiv reaktans", "0.00 Ohm"}}},
            {{{frequency, "1"}, {capacitance, "2"}, {reactance, "3"}}, {}},
            {{{frequency, "1"}}, {}},
            {{{capacitance, "1"}}, {}},
            {{{reactance, "1"}}, {}},
        });
}

// XL = 2πfL: 2π · 27.105 · 0.29 = 49.39 Ω, 50/(2π · 0.29) = 27.44 MHz, and 980/(2π · 0.014) =
// 11,140.85 uH. A NaN inductance counts as zero, so 50/2π = 7.96 uH, and Infinity/Infinity gives
// NaN MHz.
TEST(Reactance, InductiveFindsTheFieldLeftAtZero) {
    using namespace sparvik::rea_ind;
    check_cases(menu_item, compute_button,
                {
                    {{{frequency, "27.105"}, {inductance, "0.29"}}, {{"Induktiv reaktans", "49.39 Ohm"}}},
                    {{{inductance, "0.29"}, {reactance, "50"}}, {{"Frekvensen är ", "27.44 MHz"}}},
                    {{{frequency, "-27.105"}, {inductance, "0.29"}}, {{"Induktiv reaktans", "-49.39 Ohm"}}},
                    // F * 2 pi in float would show 431,403.03; 2 pi in double 1,183,123.75.
                    {{{frequency, "90.82"}, {inductance, "756"}}, {{"Induktiv reaktans", "431,403.00 Ohm"}}},
                    {{{frequency, "538"}, {inductance, "350"}}, {{"Induktiv reaktans", "1,183,123.88 Ohm"}}},
                    {{{frequency, "0.014"}, {reactance, "980"}}, {{"Induktansen är ", "11,140.85 uH"}}},
                    {{{frequency, "-1e-3"}, {reactance, "1"}}, {{"Induktansen är ", "-159.15 uH"}}},
                    {{{frequency, "1"}, {inductance, "NaN"}, {reactance, "50"}}, {{"Induktansen är ", "7.96 uH"}}},
                    {{{frequency, "1e20"}, {inductance, "1e20"}}, {{"Induktiv reaktans", "+Infinity Ohm"}}},
                    {{{inductance, "+Infinity"}, {reactance, "+Infinity"}}, {{"Frekvensen är ", "NaN MHz"}}},
                    {{{frequency, "1"}, {inductance, "2"}, {reactance, "3"}}, {}},
                    {{{inductance, "1"}}, {}},
                });
}

}  // namespace
