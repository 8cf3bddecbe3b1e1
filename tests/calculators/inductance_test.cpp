// SPDX-License-Identifier: GPL-3.0-or-later
// The Inductance menu: air coil and toroid turns.
#include <gtest/gtest.h>

#include "calculators/inductance/inductance_ids.h"
#include "tests/replay_support.h"

namespace {

using namespace sparvik::testing;
namespace ind_coil = sparvik::ind_coil;
namespace ind_toroid = sparvik::ind_toroid;

// Heading used when turns are given and the inductance is computed.
const std::string coil_l = "Spolens induktans och trådlängd ";
// Heading used when the inductance is given and the turns are computed.
const std::string coil_n = "Spolens antal varv och trådlängd ";

// The typed 5 is overwritten by the example. The coil's 488.1 uH and 30,159 mm match diameter 80,
// length 150 and 120 turns in the next test. The toroid shows 70 turns despite the typed 5. Both
// calculators show nothing after reset.
TEST(Inductance, ExamplesRefillEveryField) {
    EXPECT_EQ(boxes(play(line::menu(ind_coil::menu_item) + line::type(ind_coil::inductance, "5") +
                         line::press(ind_coil::example_button) + line::press(ind_coil::compute_button))),
              (std::vector<Box>{{coil_l, "488.1 uH och trådlängden är 30,159 mm"}}));
    EXPECT_EQ(boxes(play(line::menu(ind_toroid::menu_item) + line::type(ind_toroid::turns, "5") +
                         line::press(ind_toroid::example_button) + line::press(ind_toroid::compute_button))),
              (std::vector<Box>{{"Antal varv på toroidkärnan är ", "70 varv."}}));
    EXPECT_TRUE(boxes(play(line::menu(ind_coil::menu_item) + line::press(ind_coil::example_button) +
                           line::press(ind_coil::reset_button) + line::press(ind_coil::compute_button)))
                    .empty());
    EXPECT_TRUE(boxes(play(line::menu(ind_toroid::menu_item) + line::press(ind_toroid::example_button) +
                           line::press(ind_toroid::reset_button) + line::press(ind_toroid::compute_button)))
                    .empty());
}

// Wire length is π × diameter × turns, for example π × 80 × 120 = 30,159 mm and π × 10 × 15 = 471
// mm. Negative turns keep the inductance, so the inductance depends on N², but they flip the sign
// of the wire length. A negative diameter changes the inductance value itself, not just its sign.
// NaN in turns or inductance counts as not given.
TEST(Inductance, CoilFromTurnsOrTurnsFromInductance) {
    using namespace sparvik::ind_coil;
    check_cases(
        menu_item, compute_button,
        {
            {{{diameter, "80"}, {length, "150"}, {inductance, "488.1"}},
             {{coil_n, "120 varv och trådlängden är 30,159 mm"}}},
            {{{diameter, "80"}, {length, "150"}, {inductance, "100"}},
             {{coil_n, "54 varv och trådlängden är 13,572 mm"}}},
            {{{diameter, "10"}, {length, "20"}, {turns, "15"}}, {{coil_l, "0.9 uH och trådlängden är 471 mm"}}},
            {{{diameter, "10"}, {length, "20"}, {inductance, "1.2"}}, {{coil_n, "17 varv och trådlängden är 534 mm"}}},
            // Fractional turns enter both formulas as typed.
            {{{diameter, "80"}, {length, "150"}, {turns, "120.5"}},
             {{coil_l, "492.1 uH och trådlängden är 30,285 mm"}}},
            {{{diameter, "80"}, {length, "150"}, {turns, "-120"}},
             {{coil_l, "488.1 uH och trådlängden är -30,159 mm"}}},
            {{{diameter, "-80"}, {length, "150"}, {turns, "120"}},
             {{coil_l, "796.3 uH och trådlängden är -30,159 mm"}}},
            {{{diameter, "80"}, {length, "150"}, {turns, "120"}, {inductance, "NaN"}},
             {{coil_l, "488.1 uH och trådlängden är 30,159 mm"}}},
            {{{diameter, "80"}, {length, "150"}, {turns, "NaN"}, {inductance, "100"}},
             {{coil_n, "54 varv och trådlängden är 13,572 mm"}}},
            // Diameter and length are required; exactly one of turns and uH.
            {{{diameter, "80"}, {turns, "120"}}, {}},
            {{{length, "150"}, {turns, "120"}}, {}},
            {{{diameter, "80"}, {length, "150"}, {turns, "120"}, {inductance, "1"}}, {}},
            {{{diameter, "80"}, {length, "150"}}, {}},
        });
}

// Turns solved from an inductance are made whole, with halves going to the even count, before the
// wire length is computed. 16.5 becomes 16, giving π × 10 × 16 = 502.7 → 503 mm, and 17.5 becomes
// 18, giving 565.5 → 565 mm. A negative inductance gives NaN turns, and the NaN runs through into
// the length.
TEST(Inductance, CoilWireUsesWholeTurnsRoundedToEven) {
    using namespace sparvik::ind_coil;
    check_cases(menu_item, compute_button,
                {
                    // 16.5 and 17.5 turns exactly: wound as 16 and 18.
                    {{{diameter, "10"}, {length, "20"}, {inductance, "1.089"}},
                     {{coil_n, "16 varv och trådlängden är 503 mm"}}},
                    {{{diameter, "10"}, {length, "20"}, {inductance, "1.225"}},
                     {{coil_n, "18 varv och trådlängden är 565 mm"}}},
                    // Far beyond the 32-bit integers the count is still whole.
                    {{{diameter, "80"}, {length, "150"}, {inductance, "1e19"}},
                     {{coil_n, "17,230,061,568 varv och trådlängden är 4,330,386,882,560 mm"}}},
                    {{{diameter, "80"}, {length, "150"}, {inductance, "-100"}},
                     {{coil_n, "NaN varv och trådlängden är NaN mm"}}},
                    {{{diameter, "80"}, {length, "150"}, {inductance, "+Infinity"}},
                     {{coil_n, "+Infinity varv och trådlängden är +Infinity mm"}}},
                    {{{diameter, "80"}, {length, "150"}, {turns, "+Infinity"}},
                     {{coil_l, "+Infinity uH och trådlängden är +Infinity mm"}}},
                    // These change their digits when a stored step is skipped.
                    {{{diameter, "646"}, {length, "168"}, {turns, "716"}},
                     {{coil_l, "459,407.9 uH och trådlängden är 1,453,100 mm"}}},
                    {{{diameter, "735"}, {length, "30"}, {turns, "772.15"}},
                     {{coil_l, "879,443.6 uH och trådlängden är 1,782,949 mm"}}},
                    {{{diameter, "872"}, {length, "115"}, {turns, "988"}},
                     {{coil_l, "1,440,896.0 uH och trådlängden är 2,706,595 mm"}}},
                    {{{diameter, "813"}, {length, "432"}, {turns, "911"}},
                     {{coil_l, "677,224.8 uH och trådlängden är 2,326,799 mm"}}},
                    {{{diameter, "8.244"}, {length, "8.179"}, {inductance, "6.455"}},
                     {{coil_n, "34 varv och trådlängden är 881 mm"}}},
                });
}

// Any two of AL, inductance and turns give the third through L = AL × N². Worked cases: 12 nH ×
// 4900 = 58,800 nH = 58.80 uH, and 58,500 / 4900 = 11.94, shown as 12 nH. For the turns, √(1e12 ×
// 1000 / 0.001) = 1e9. "abc" counts as not given, and 1e9 / 9 shows as 111,111,112 after 32-bit
// rounding.
TEST(Inductance, ToroidTwoOfThree) {
    using namespace sparvik::ind_toroid;
    const std::string turns_box = "Antal varv på toroidkärnan är ";
    check_cases(menu_item, compute_button,
                {
                    {{{al_value, "12"}, {turns, "70"}}, {{"Induktansen är ", "58.80 uH."}}},
                    {{{inductance, "58.5"}, {turns, "70"}}, {{"AL-värdet är ", "12 nH."}}},
                    {{{al_value, "abc"}, {inductance, "5"}, {turns, "70"}}, {{"AL-värdet är ", "1 nH."}}},
                    {{{al_value, "12"}, {inductance, "-58.5"}}, {{turns_box, "NaN varv."}}},
                    {{{al_value, "0.001"}, {inductance, "1e12"}}, {{turns_box, "1,000,000,000 varv."}}},
                    {{{inductance, "1e6"}, {turns, "-3"}}, {{"AL-värdet är ", "111,111,112 nH."}}},
                    {{{al_value, "12"}, {inductance, "58.5"}, {turns, "70"}}, {}},
                    {{{al_value, "12"}}, {}},
                });
}

// 2.5 and 1.5 both round to 2 turns, so 12 × 4 = 48 nH, shown as 0.05 uH. Both 0.4 and -0.5 round
// to zero, so the turns count as not given and are computed as 70. 0.6 rounds to 1, which makes
// three given fields and no box. 70000² = 4.9e9 does not fit a 32-bit integer, yet the result is
// exact. ±3e9 and +Infinity clamp to the 32-bit limits, and squaring either limit shows the same
// 4.61e9 uH.
TEST(Inductance, ToroidTurnsAreAWholeNumber) {
    using namespace sparvik::ind_toroid;
    const std::string turns_box = "Antal varv på toroidkärnan är ";
    check_cases(menu_item, compute_button,
                {
                    // Rounded to the nearest, halves to even; what rounds to 0 is not given.
                    {{{al_value, "12"}, {turns, "2.5"}}, {{"Induktansen är ", "0.05 uH."}}},
                    {{{al_value, "12"}, {turns, "1.5"}}, {{"Induktansen är ", "0.05 uH."}}},
                    {{{al_value, "12"}, {inductance, "58.5"}, {turns, "0.4"}}, {{turns_box, "70 varv."}}},
                    {{{al_value, "12"}, {inductance, "58.5"}, {turns, "-0.5"}}, {{turns_box, "70 varv."}}},
                    {{{al_value, "12"}, {inductance, "58.5"}, {turns, "0.6"}}, {}},
                    {{{al_value, "12"}, {inductance, "58.5"}, {turns, "NaN"}}, {{turns_box, "70 varv."}}},
                    // N * N beyond the 32-bit integers.
                    {{{al_value, "1"}, {turns, "70000"}}, {{"Induktansen är ", "4,900,000.00 uH."}}},
                    // Beyond the 32-bit range the turns stop at its limits.
                    {{{al_value, "1e-6"}, {turns, "3e9"}}, {{"Induktansen är ", "4,611,685,888.00 uH."}}},
                    {{{al_value, "1e-6"}, {turns, "-3e9"}}, {{"Induktansen är ", "4,611,685,888.00 uH."}}},
                    {{{al_value, "1e-6"}, {turns, "+Infinity"}}, {{"Induktansen är ", "4,611,685,888.00 uH."}}},
                    {{{inductance, "1"}, {turns, "3e9"}}, {{"AL-värdet är ", "0 nH."}}},
                });
}

}  // namespace
