// SPDX-License-Identifier: GPL-3.0-or-later
// The Frequency menu: resonance of L and C, period time, Q value.
#include <gtest/gtest.h>

#include "calculators/frequency/frequency_ids.h"
#include "tests/replay_support.h"

namespace {

using namespace sparvik::testing;
namespace fq_lc = sparvik::fq_lc;
namespace fq_tid = sparvik::fq_tid;
namespace q_value = sparvik::q_value;

// Each example runs in its own session: open the menu, press the example, compute, then compare
// the boxes shown. The LC result agrees with f = 1/(2π√(LC)) and Z = √(L/C) for L = 16.9 uH and C
// = 6744 pF, the two values the next test reads back after the example.
TEST(Frequency, ExamplesGiveTheirBoxes) {
    EXPECT_EQ(boxes(play(line::menu(fq_lc::menu_item) + line::press(fq_lc::example_button) +
                         line::press(fq_lc::compute_button))),
              (std::vector<Box>{{"FQ_LC()", "471.43 kHz och 50.06 Ohm"}}));
    EXPECT_EQ(boxes(play(line::menu(fq_tid::menu_item) + line::press(fq_tid::example_button) +
                         line::press(fq_tid::compute_button))),
              (std::vector<Box>{{"FQ_TID()", "0.03689 tid i uS"}}));
    EXPECT_EQ(boxes(play(line::menu(q_value::menu_item) + line::press(q_value::example_button) +
                         line::press(q_value::compute_button))),
              (std::vector<Box>{{"Q-Värdet är ", "16.15"}}));
    // After "Nollställ" every field is 0 again.
    EXPECT_TRUE(boxes(play(line::menu(fq_lc::menu_item) + line::press(fq_lc::example_button) +
                           line::press(fq_lc::reset_button) + line::press(fq_lc::compute_button)))
                    .empty());
    EXPECT_TRUE(boxes(play(line::menu(q_value::menu_item) + line::press(q_value::example_button) +
                           line::press(q_value::reset_button) + line::press(q_value::compute_button)))
                    .empty());
    // Unlike the other two calculators, the period calculator still shows a box after reset. Its
    // zeroed frequency gives 1 / 0, so the result is +Infinity rather than nothing.
    EXPECT_EQ(boxes(play(line::menu(fq_tid::menu_item) + line::press(fq_tid::example_button) +
                         line::press(fq_tid::reset_button) + line::press(fq_tid::compute_button))),
              (std::vector<Box>{{"FQ_TID()", "+Infinity tid i uS"}}));
}

// The example fills only inductance and capacitance. The frequency typed before it stays 100 and
// the impedance stays 0, so compute sees three given fields and shows no box.
TEST(Frequency, LcExampleLeavesFrequencyAndImpedanceAlone) {
    using namespace sparvik::fq_lc;
    const Played played = play(line::menu(menu_item) + line::type(frequency, "100") + line::press(example_button) +
                               line::read(inductance) + line::read(capacitance) + line::read(frequency) +
                               line::read(impedance) + line::press(compute_button));
    // Of the six recorded lines, the four reads are at indices 2 to 5 in the order they were
    // issued. json_strings(...).back() takes the text each read reports.
    ASSERT_EQ(played.lines.size(), 6U);
    EXPECT_EQ(json_strings(played.lines[2]).back(), "16.9");
    EXPECT_EQ(json_strings(played.lines[3]).back(), "6744");
    EXPECT_EQ(json_strings(played.lines[4]).back(), "100");
    EXPECT_EQ(json_strings(played.lines[5]).back(), "0");
    EXPECT_TRUE(boxes(played).empty());  // three fields given: no rule
}

// Every pair of fields except capacitance with impedance gives the other two, while one, three or
// four given fields give nothing. Worked case: L = 0.1 uH and C = 1 pF give LC = 1e-19 s², whose
// root is 3.162e-10; times 2π that is 1.987e-9, so f = 503.29 MHz, shown as 503,292.09 kHz, and Z
// = √(1e5) = 316.23 Ohm.
TEST(Frequency, LcTwoFieldsGiveTheOtherTwo) {
    using namespace sparvik::fq_lc;
    const std::string t = "FQ_LC()";
    check_cases(menu_item, compute_button,
                {
                    {{{inductance, "16.9"}, {frequency, "471.4"}}, {{t, "6,745 pF och 50.1 Ohm"}}},
                    {{{inductance, "16.9"}, {impedance, "50.06"}}, {{t, "471.4 kHz och 6,743.8 pF"}}},
                    {{{capacitance, "6744"}, {frequency, "471.4"}}, {{t, "16.9 uH och 50.1 Ohm"}}},
                    {{{frequency, "471.4"}, {impedance, "50.06"}}, {{t, "6,744.3 pF och 16.9 uH"}}},
                    {{{inductance, "0.1"}, {capacitance, "1"}}, {{t, "503,292.09 kHz och 316.23 Ohm"}}},
                    // NaN and -0 count as not given.
                    {{{inductance, "16.9"}, {capacitance, "6744"}, {frequency, "NaN"}, {impedance, "-0"}},
                     {{t, "471.43 kHz och 50.06 Ohm"}}},
                    {{{capacitance, "6744"}, {impedance, "50.06"}}, {}},  // capacitance and impedance: no rule
                    {{{inductance, "16.9"}}, {}},
                    {{{inductance, "1"}, {capacitance, "2"}, {frequency, "3"}}, {}},
                    {{{inductance, "1"}, {capacitance, "2"}, {frequency, "3"}, {impedance, "4"}}, {}},
                });
}

// A negative L under the root in f gives NaN. A negative impedance carries its sign into both C
// and L. A negative frequency is squared away, so C comes out the same as for +471.4. A negative L
// paired with f makes C negative, yet Z stays positive because L/C is positive. With 1e-30 for
// both L and C the frequency becomes infinite, while Z = √(L/C) stays finite at 1000 Ohm. An
// infinite frequency drives both L and Z to 0.
TEST(Frequency, LcSignsAndInfinities) {
    using namespace sparvik::fq_lc;
    const std::string t = "FQ_LC()";
    check_cases(menu_item, compute_button,
                {
                    {{{inductance, "-16.9"}, {capacitance, "6744"}}, {{t, "NaN kHz och NaN Ohm"}}},
                    {{{frequency, "471.4"}, {impedance, "-50.06"}}, {{t, "-6,744.3 pF och -16.9 uH"}}},
                    {{{inductance, "16.9"}, {frequency, "-471.4"}}, {{t, "6,745 pF och 50.1 Ohm"}}},
                    {{{inductance, "-16.9"}, {frequency, "471.4"}}, {{t, "-6,745 pF och 50.1 Ohm"}}},
                    {{{inductance, "+Infinity"}, {capacitance, "1"}}, {{t, "0.00 kHz och +Infinity Ohm"}}},
                    {{{inductance, "1e-30"}, {capacitance, "1e-30"}}, {{t, "+Infinity kHz och 1,000.00 Ohm"}}},
                    {{{capacitance, "6744"}, {frequency, "+Infinity"}}, {{t, "0.0 uH och 0.0 Ohm"}}},
                });
}

// Each case shows other digits if a 32-bit step is kept in double precision
// or a double-precision step is done in 32 bits.
TEST(Frequency, LcRoundsExactlyWhereItStores) {
    using namespace sparvik::fq_lc;
    const std::string t = "FQ_LC()";
    // All five pairs that have a rule appear here. This pins where each formula rounds.
    check_cases(menu_item, compute_button,
                {
                    {{{inductance, "1.159"}, {capacitance, "2.177"}}, {{t, "100,195.73 kHz och 729.65 Ohm"}}},
                    {{{inductance, "41.02"}, {frequency, "7.006"}}, {{t, "12,580,685 pF och 1.8 Ohm"}}},
                    {{{inductance, "1.115"}, {frequency, "3.538"}}, {{t, "1,814,887,396 pF och 0.0 Ohm"}}},
                    {{{inductance, "8.496"}, {impedance, "2.887"}}, {{t, "54.1 kHz och 1,019,344.2 pF"}}},
                    {{{capacitance, "8.221"}, {frequency, "7.001"}}, {{t, "62,863,050.9 uH och 2,765,256.5 Ohm"}}},
                    {{{capacitance, "61"}, {frequency, "7.58"}}, {{t, "7,227,232.1 uH och 344,208.1 Ohm"}}},
                    {{{frequency, "2.558"}, {impedance, "7.680"}}, {{t, "8,101,368.1 pF och 477.8 uH"}}},
                });
}

// Here "-0" is kept as typed and gives -Infinity, unlike the LC calculator, where -0 counts as not
// given. Unparsable text such as "abc" gives the same result as 0. 1e-40 is not zero as a 32-bit
// float, but its reciprocal, 1e40, exceeds the largest 32-bit float, so the stored period is
// +Infinity.
TEST(Frequency, PeriodIsOneOverTheFrequencyStored) {
    using namespace sparvik::fq_tid;
    const std::string t = "FQ_TID()";
    check_cases(menu_item, compute_button,
                {
                    {{{frequency, "0"}}, {{t, "+Infinity tid i uS"}}},
                    {{{frequency, "abc"}}, {{t, "+Infinity tid i uS"}}},
                    {{{frequency, "-0"}}, {{t, "-Infinity tid i uS"}}},
                    {{{frequency, "1"}}, {{t, "1.00000 tid i uS"}}},
                    {{{frequency, "3"}}, {{t, "0.33333 tid i uS"}}},
                    {{{frequency, "-2"}}, {{t, "-0.50000 tid i uS"}}},
                    // 1 / 0.001F is 999.99998 in double; stored it is 999.99994.
                    {{{frequency, "0.001"}}, {{t, "999.99994 tid i uS"}}},
                    {{{frequency, "1e-6"}}, {{t, "1,000,000.00000 tid i uS"}}},
                    {{{frequency, "1e-40"}}, {{t, "+Infinity tid i uS"}}},
                    {{{frequency, "NaN"}}, {{t, "NaN tid i uS"}}},
                    {{{frequency, "-Infinity"}}, {{t, "0.00000 tid i uS"}}},
                });
}

// Q is reactance divided by resistance, shown with two decimals; for example 3.68 / 59.45 =
// 0.0619, shown as 0.06. The quotient 1e30 / 1e-30 = 1e60 overflows to +Infinity, and Infinity /
// Infinity is NaN. Zero, negative, NaN or -Infinity input shows no box, so the positivity check
// also rejects NaN.
TEST(Frequency, QIsReactanceOverResistance) {
    using namespace sparvik::q_value;
    const std::string t = "Q-Värdet är ";
    check_cases(menu_item, compute_button,
                {
                    {{{resistance, "1"}, {reactance, "3"}}, {{t, "3.00"}}},
                    {{{resistance, "59.45"}, {reactance, "3.68"}}, {{t, "0.06"}}},
                    {{{resistance, "244"}, {reactance, "62.22"}}, {{t, "0.25"}}},  // 0.255 in double, 0.25499 stored
                    {{{resistance, "0.001"}, {reactance, "1000"}}, {{t, "999,999.94"}}},
                    {{{resistance, "1e-30"}, {reactance, "1e30"}}, {{t, "+Infinity"}}},
                    {{{resistance, "+Infinity"}, {reactance, "+Infinity"}}, {{t, "NaN"}}},
                    // Both must be greater than 0.
                    {{{resistance, "0"}, {reactance, "3"}}, {}},
                    {{{resistance, "1"}, {reactance, "0"}}, {}},
                    {{{resistance, "-1"}, {reactance, "3"}}, {}},
                    {{{resistance, "1"}, {reactance, "-3"}}, {}},
                    {{{resistance, "NaN"}, {reactance, "3"}}, {}},
                    {{{resistance, "1"}, {reactance, "-Infinity"}}, {}},
                });
}

}  // namespace
