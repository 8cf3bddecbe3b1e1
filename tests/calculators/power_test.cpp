// SPDX-License-Identifier: GPL-3.0-or-later
// The Power menu: Ohm's law, Joule's law, RMS and peak voltage.
#include <gtest/gtest.h>

#include "calculators/power/power_ids.h"
#include "tests/replay_support.h"

namespace {

using namespace sparvik::testing;
namespace eff_joule = sparvik::eff_joule;
namespace eff_ohm = sparvik::eff_ohm;
namespace eff_topp = sparvik::eff_topp;

// Checks the three Power calculators by replaying scripted sessions (open a menu item, type into
// fields, press buttons) and comparing the titled boxes shown. The Ohm's law calculator gives one
// box for each field left at zero. The Joule's law calculator answers only when exactly two of its
// four fields are non-zero. The RMS calculator changes its wording depending on whether a
// resistance is given. Division by zero and overflow still give a box, showing signed Infinity or
// NaN.
TEST(Power, ExamplesGiveTheirBoxes) {
    EXPECT_EQ(boxes(play(line::menu(eff_ohm::menu_item) + line::press(eff_ohm::example_button) +
                         line::press(eff_ohm::compute_button))),
              (std::vector<Box>{{"Ohms lag", "6.00 Ohm"}}));
    EXPECT_EQ(boxes(play(line::menu(eff_joule::menu_item) + line::press(eff_joule::example_button) +
                         line::press(eff_joule::compute_button))),
              (std::vector<Box>{{"EFF_JOULE()", "800.00 Watt och 200.00 Volt"}}));
    // The RMS example fits a peak of 10: 10/√2 = 7.07 and 2 · 10 = 20.00.
    EXPECT_EQ(boxes(play(line::menu(eff_topp::menu_item) + line::press(eff_topp::example_button) +
                         line::press(eff_topp::compute_button))),
              (std::vector<Box>{{"EFF_TOPP()", "Effektivvärdet är 7.07 Volt och Vpp är 20.00 Volt"}}));
}

// Each case pairs typed fields with the boxes expected after compute. Fields not listed stay at 0,
// so the empty case gives 0 · 0 = 0.00 Volt and 0/0 = NaN for the other two fields.
TEST(Power, OhmsLawGivesOneBoxPerZeroField) {
    using namespace sparvik::eff_ohm;
    const std::string t = "Ohms lag";
    // Traced: 4.7 · 0.1 = 0.47 V, 230/1000 = 0.23 A and 1/3 = 0.33 Ω. A NaN voltage counts as an
    // empty field, so 2 · 3 = 6.00 V is solved. 1e30 · 1e30 shows +Infinity, although a double
    // would hold 1e60.
    check_cases(menu_item, compute_button,
                {
                    {{}, {{t, "0.00 Volt"}, {t, "NaN Ohm"}, {t, "NaN Ampere"}}},
                    {{{voltage, "12"}}, {{t, "+Infinity Ohm"}, {t, "+Infinity Ampere"}}},
                    {{{voltage, "-12"}}, {{t, "-Infinity Ohm"}, {t, "-Infinity Ampere"}}},
                    {{{resistance, "4.7"}, {current, "0.1"}}, {{t, "0.47 Volt"}}},
                    {{{voltage, "230"}, {resistance, "1000"}}, {{t, "0.23 Ampere"}}},
                    {{{voltage, "1"}, {resistance, "2"}, {current, "3"}}, {}},
                    {{{voltage, "NaN"}, {resistance, "2"}, {current, "3"}}, {{t, "6.00 Volt"}}},
                    {{{voltage, "+Infinity"}, {resistance, "+infinity"}}, {{t, "NaN Ampere"}}},
                    {{{resistance, "1e30"}, {current, "1e30"}}, {{t, "+Infinity Volt"}}},
                    {{{resistance, "1000"}, {current, "1000"}}, {{t, "1,000,000.00 Volt"}}},
                    {{{voltage, "3,3"}, {current, "1,1"}}, {{t, "3.00 Ohm"}}},
                    {{{voltage, "1"}, {current, "3"}}, {{t, "0.33 Ohm"}}},
                });
}

// P = 100 with R = 50 gives U = √5000 = 70.71 and I = √2 = 1.41, while P = -100 makes both roots
// NaN. A -0 voltage leaves only one non-zero field, so no box appears.
TEST(Power, JoulesLawNeedsExactlyTwoFields) {
    using namespace sparvik::eff_joule;
    const std::string t = "EFF_JOULE()";
    check_cases(menu_item, compute_button,
                {
                    {{{power, "100"}, {voltage, "230"}}, {{t, "0.43 Ampere och 529.00 Ohm"}}},
                    {{{power, "100"}, {resistance, "50"}}, {{t, "70.71 Volt och 1.41 Ampere"}}},
                    {{{voltage, "12"}, {current, "2"}}, {{t, "24.00 Watt"}}},
                    {{{power, "60"}, {current, "0.5"}}, {{t, "120.00 Volt och 240.00 Ohm"}}},
                    {{{voltage, "230"}, {resistance, "1000"}}, {{t, "52.90 Watt och 0.23 Ampere"}}},
                    {{{current, "3"}, {resistance, "7"}}, {{t, "63.00 Watt och 21.00 Volt"}}},
                    {{{power, "-100"}, {resistance, "50"}}, {{t, "NaN Volt och NaN Ampere"}}},
                    {{{power, "100"}, {voltage, "-0"}}, {}},
                    {{{power, "1"}}, {}},
                    {{{power, "1"}, {voltage, "2"}, {current, "3"}}, {}},
                    {{{power, "1"}, {voltage, "2"}, {current, "3"}, {resistance, "4"}}, {}},
                    {{{voltage, "1e20"}, {current, "1e20"}}, {{t, "+Infinity Watt"}}},
                });
}

TEST(Power, JoulesLawTakesTheSecondQuantityFromTheStoredFirst) {
    using namespace sparvik::eff_joule;
    // R = U / I with I stored as 0.43478259, not as 100/230 exactly.
    const auto shown = press_after_typing(menu_item, {{power, "100"}, {voltage, "230"}}, 84);
    // One box must come back before its text is read by index.
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].text, "0.43 Ampere och 529.00 Ohm");
    // With P = 1 and U = 3, the stored current is a rounded third, and 3 divided by it still shows
    // 9.00 Ohm.
    EXPECT_EQ(press_after_typing(menu_item, {{power, "1"}, {voltage, "3"}}, 84)[0].text, "0.33 Ampere och 9.00 Ohm");
}

// With a resistance, the power (peak/√2)² / R is added and the volts get three decimals. For
// example, 10 and 8 give 7.071 V and 50/8 = 6.25 W, and a peak of 1 gives 0.5/8 = 0.0625, shown as
// 0.06.
TEST(Power, RmsKeepsTheDecimalsOfThePower) {
    using namespace sparvik::eff_topp;
    const std::string t = "EFF_TOPP()";
    // A zero or NaN peak shows nothing. A 1e30 peak shows its RMS with float digits, while its
    // power, about 5e89 W, overflows.
    check_cases(menu_item, compute_button,
                {
                    {{{peak_voltage, "10"}, {resistance, "8"}}, {{t, "7.071 Volt och 6.25 Watt"}}},
                    {{{peak_voltage, "1"}, {resistance, "8"}}, {{t, "0.707 Volt och 0.06 Watt"}}},
                    {{{peak_voltage, "325"}}, {{t, "Effektivvärdet är 229.81 Volt och Vpp är 650.00 Volt"}}},
                    {{{peak_voltage, "-10"}}, {{t, "Effektivvärdet är -7.07 Volt och Vpp är -20.00 Volt"}}},
                    {{{peak_voltage, "0"}, {resistance, "8"}}, {}},
                    {{{peak_voltage, "NaN"}, {resistance, "8"}}, {}},
                    {{{peak_voltage, "+Infinity"}, {resistance, "8"}}, {{t, "+Infinity Volt och +Infinity Watt"}}},
                    {{{peak_voltage, "10"}, {resistance, "-8"}}, {{t, "7.071 Volt och -6.25 Watt"}}},
                    {{{peak_voltage, "1e30"}, {resistance, "1e-30"}},
                     {{t, "707,106,756,521,694,677,431,515,873,280.000 Volt och +Infinity Watt"}}},
                });
}

TEST(Power, ResetPutsZerosBack) {
    using namespace sparvik::eff_joule;
    const Played played =
        play(line::menu(menu_item) + line::press(example_button) + line::press(reset_button) + line::read(power) +
             line::read(voltage) + line::read(current) + line::read(resistance) + line::press(compute_button));
    EXPECT_TRUE(boxes(played).empty());
    // The last four replay lines are taken as the replies to the four reads, with each value as
    // the last JSON string. This expects the final compute press to leave no line after them.
    for (std::size_t i = played.lines.size() - 4; i < played.lines.size(); ++i) {
        EXPECT_EQ(json_strings(played.lines[i]).back(), "0");
    }
}

}  // namespace
