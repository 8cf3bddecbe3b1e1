// SPDX-License-Identifier: GPL-3.0-or-later
// The Impedance menu: transformer turns and impedances, coaxial diameters.
#include <gtest/gtest.h>

#include "calculators/calculators.h"
#include "calculators/impedance/impedance_ids.h"
#include "frame/scripted_toolkit.h"
#include "tests/replay_support.h"
#include "tests/window_support.h"

namespace {

using namespace sparvik::testing;
namespace imp_kabel = sparvik::imp_kabel;
namespace imp_trafo = sparvik::imp_trafo;
using sparvik::frame::Rect;
using sparvik::frame::ScriptedToolkit;

// The heading shared by every cable result box.
const std::string kabel = "Beräkningar ger följande resultat";

// Builds the four-line body of the cable box: the two inner-conductor diameters, a blank line,
// then the two outer ones. The expected text must keep the two spaces before the last value.
std::string diameters(const std::string& i50, const std::string& i75, const std::string& o50, const std::string& o75) {
    return "Innerledare vid 50 Ohm " + i50 + "\nInnerledare vid 75 Ohm " + i75 + "\n\nYtterledare vid 50 Ohm " + o50 +
           "\nYtterledare vid 75 Ohm  " + o75;
}

TEST(Impedance, ExamplesGiveTheirBoxes) {
    EXPECT_EQ(boxes(play(line::menu(imp_trafo::menu_item) + line::press(imp_trafo::example_button) +
                         line::press(imp_trafo::compute_button))),
              (std::vector<Box>{{"Sekundär ", "5 varv"}}));
    EXPECT_EQ(boxes(play(line::menu(imp_kabel::menu_item) + line::press(imp_kabel::example_button) +
                         line::press(imp_kabel::compute_button))),
              (std::vector<Box>{{kabel, diameters("0.00", "0.00", "6.45", "9.79")}}));
}

// Exactly one zero field is solved from the other three, using Zp / Zs = (Np / Ns)². Worked case:
// √(50 / 8) = 2.5, and 2.5 × 5.2 = 13 primary turns; in the other direction 8 × (13 / 5.2)² = 50
// Ohm. With Ns = 1 the same rule gives 8 × 169 = 1352. NaN and unparsable text count as zero, so
// "abc" next to a zero turns field makes two zeros and shows nothing.
TEST(Impedance, TransformerFindsTheOneZeroQuantity) {
    using namespace sparvik::imp_trafo;
    const std::string p = "Primär ";
    const std::string s = "Sekundär ";
    // The menu and compute identifiers are passed as the literals 177 and 189.
    check_cases(
        177, 189,
        {
            {{{primary_turns, "0"}, {primary_impedance, "50"}, {secondary_turns, "5.2"}, {secondary_impedance, "8"}},
             {{p, "13 varv"}}},
            {{{primary_turns, "13"}, {primary_impedance, "0"}, {secondary_turns, "5.2"}, {secondary_impedance, "8"}},
             {{p, "50 Ohm impendans"}}},
            {{{primary_turns, "13"}, {primary_impedance, "50"}, {secondary_turns, "0"}, {secondary_impedance, "8"}},
             {{s, "5 varv"}}},
            {{{primary_turns, "13"}, {primary_impedance, "50"}, {secondary_turns, "5.2"}, {secondary_impedance, "0"}},
             {{s, "8 Ohm impendans"}}},
            {{{primary_turns, "NaN"}, {primary_impedance, "50"}, {secondary_turns, "5.2"}, {secondary_impedance, "8"}},
             {{p, "13 varv"}}},
            {{{primary_turns, "13"}, {primary_impedance, "0"}, {secondary_turns, "1"}, {secondary_impedance, "8"}},
             {{p, "1,352 Ohm impendans"}}},
            // A negative impedance: rule 2 squares the ratio, rule 4 takes the root of Zp.
            {{{primary_turns, "13"}, {primary_impedance, "0"}, {secondary_turns, "5.2"}, {secondary_impedance, "-8"}},
             {{p, "-50 Ohm impendans"}}},
            {{{primary_turns, "13"}, {primary_impedance, "-50"}, {secondary_turns, "5.2"}, {secondary_impedance, "0"}},
             {{s, "NaN Ohm impendans"}}},
            {{{primary_turns, "0"},
              {primary_impedance, "1e38"},
              {secondary_turns, "1e10"},
              {secondary_impedance, "1e-38"}},
             {{p, "+Infinity varv"}}},
            {{{primary_turns, "1"},
              {primary_impedance, "1"},
              {secondary_turns, "0"},
              {secondary_impedance, "+Infinity"}},
             {{s, "+Infinity varv"}}},
            // Large results show every digit of the 32-bit value; t is not rounded before squaring.
            {{{primary_turns, "0.8"},
              {primary_impedance, "240"},
              {secondary_turns, "5924.27"},
              {secondary_impedance, "0"}},
             {{s, "13,161,365,504 Ohm impendans"}}},
            {{{primary_turns, "150"},
              {primary_impedance, "371.75"},
              {secondary_turns, "402027.2"},
              {secondary_impedance, "0"}},
             {{s, "2,670,418,432 Ohm impendans"}}},
            // Anything but exactly one zero shows nothing.
            {{{primary_turns, "13"}, {primary_impedance, "50"}, {secondary_turns, "5.2"}, {secondary_impedance, "8"}},
             {}},
            {{{primary_turns, "0"}, {primary_impedance, "0"}, {secondary_turns, "5"}, {secondary_impedance, "8"}}, {}},
            {{{primary_turns, "13"}, {primary_impedance, "50"}, {secondary_turns, "0"}, {secondary_impedance, "abc"}},
             {}},
            {{}, {}},
        });
}

TEST(Impedance, CableGivesBothPairsWithTheirDecimals) {
    using namespace sparvik::imp_kabel;
    check_cases(
        menu_item, compute_button,
        {
            {{{outer_diameter, "7"}, {inner_diameter, "0"}}, {{kabel, diameters("3.04", "2.00", "0.00", "0.00")}}},
            {{{outer_diameter, "22"}, {inner_diameter, "7.1"}}, {{kabel, diameters("9.55", "6.29", "16.35", "24.82")}}},
            {{{outer_diameter, "0"}, {inner_diameter, "1000"}},
             {{kabel, diameters("0.00", "0.00", "2,303.13", "3,495.25")}}},
            {{{outer_diameter, "12345"}, {inner_diameter, "0.5"}},
             {{kabel, diameters("5,360.10", "3,531.94", "1.15", "1.75")}}},
            // The ratios are 32-bit values, not the decimal constants.
            {{{outer_diameter, "883.4"}, {inner_diameter, "1918.27"}},
             {{kabel, diameters("383.57", "252.74", "4,418.02", "6,704.83")}}},
            {{{outer_diameter, "-7"}, {inner_diameter, "-2.8"}},
             {{kabel, diameters("-3.04", "-2.00", "-6.45", "-9.79")}}},
            {{{outer_diameter, "3,3"}, {inner_diameter, "x"}}, {{kabel, diameters("1.30", "0.86", "0.00", "0.00")}}},
            // NaN counts as zero in the condition but still enters its own results.
            {{{outer_diameter, "NaN"}, {inner_diameter, "2.8"}}, {{kabel, diameters("NaN", "NaN", "6.45", "9.79")}}},
            {{{outer_diameter, "+Infinity"}, {inner_diameter, "0"}},
             {{kabel, diameters("+Infinity", "+Infinity", "0.00", "0.00")}}},
            {{{outer_diameter, "0"}, {inner_diameter, "1e38"}},
             {{kabel,
               diameters("0.00", "0.00", "230,312,987,749,213,038,726,741,190,158,856,486,912.00", "+Infinity")}}},
            {{{outer_diameter, "0"}, {inner_diameter, "0"}}, {}},
            {{{outer_diameter, "NaN"}, {inner_diameter, "NaN"}}, {}},
        });
}

}  // namespace
