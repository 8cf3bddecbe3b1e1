// SPDX-License-Identifier: GPL-3.0-or-later
// The Antenna menu: vertical capacitance, ladder line, antenna lengths and
// the four Marconi calculators.
#include <gtest/gtest.h>

#include "calculators/antenna/antenna_ids.h"
#include "tests/replay_support.h"

namespace {

using namespace sparvik::testing;
namespace ant_effektiv = sparvik::ant_effektiv;
namespace ant_erp = sparvik::ant_erp;
namespace ant_meter = sparvik::ant_meter;
namespace ant_rl = sparvik::ant_rl;
namespace ant_rrad = sparvik::ant_rrad;
namespace ant_stege = sparvik::ant_stege;
namespace ant_vert = sparvik::ant_vert;

// Each example button fills its calculator's fields with sample values, and compute must then show
// exactly one box titled with the calculator's name.
TEST(Antenna, ExamplesGiveTheirBoxes) {
    const auto example = [](int menu, int example_button, int compute_button) {
        // One session per calculator: open the menu item, press its example button, then press
        // compute.
        return boxes(play(line::menu(menu) + line::press(example_button) + line::press(compute_button)));
    };
    using Boxes = std::vector<Box>;
    EXPECT_EQ(example(ant_vert::menu_item, ant_vert::example_button, ant_vert::compute_button),
              (Boxes{{"ANT_VERT()", "82.95 Kapacitans i pF"}}));
    EXPECT_EQ(example(ant_stege::menu_item, ant_stege::example_button, ant_stege::compute_button),
              (Boxes{{"ANT_STEGE()", "Impendansen är 626.19 Ohm"}}));
    EXPECT_EQ(example(ant_meter::menu_item, ant_meter::example_button, ant_meter::compute_button),
              (Boxes{{"ANT_METER()",
                      "Antennlängd 1/4 2.63 Meter\nAntennlängd 1/2 5.26 Meter\n"
                      "Antennlängd 5/8 6.57 Meter\nAntennlängd 1/1 10.51 Meter"}}));
    EXPECT_EQ(example(ant_effektiv::menu_item, ant_effektiv::example_button, ant_effektiv::compute_button),
              (Boxes{{"ANT_EFFEKTIV()", "Antennens effektiva höjd är 18.75 Meter"}}));
    EXPECT_EQ(example(ant_rl::menu_item, ant_rl::example_button, ant_rl::compute_button),
              (Boxes{{"ANT_RL()", "Resistance loss RL är 40.96 Ohm"}}));
    EXPECT_EQ(example(ant_rrad::menu_item, ant_rrad::example_button, ant_rrad::compute_button),
              (Boxes{{"ANT_RRAD()", "Radiation Resistance RRad är 0.42 Ohm"}}));
    EXPECT_EQ(example(ant_erp::menu_item, ant_erp::example_button, ant_erp::compute_button),
              (Boxes{{"ANT_ERP()", "Antennens effektivitet är 1.015 %\nAntennens ERP är 0.650 Watt"}}));
}

// Each case: the texts typed into the fields in order (empty: left at "0"),
// and the text of the one box, or nothing when no box may show.
struct Case {
    // Matched by position to the field ids given to check, so there must be at least as many field
    // ids as texts.
    std::vector<std::string> texts;
    // nullopt means the case expects an empty box list, not merely a box with some other text.
    std::optional<std::string> text;
};

// Runs each case as its own typed session, then compares every box that appeared with the single
// expected box, or with none.
void check(int menu, const std::vector<int>& fields, int compute, const std::string& title,
           const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        std::vector<std::pair<int, std::string>> typed;
        std::string shown;
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            // Empty texts are not typed at all, so a case such as {"8.2", ""} tests the field's
            // untouched value rather than an empty entry.
            if (!c.texts[i].empty()) typed.emplace_back(fields[i], c.texts[i]);
            // A label such as "8.2 40 " that is printed beside a failing comparison to show which
            // case broke.
            shown += c.texts[i] + " ";
        }
        std::vector<Box> expected;
        if (c.text) expected.push_back({title, *c.text});
        EXPECT_EQ(press_after_typing(menu, typed, compute), expected) << shown;
    }
}

// A negative height still computes, giving NaN, but a negative diameter shows no box. The expected
// texts show the result kept in double up to formatting.
TEST(Antenna, VerticalCapacitance) {
    using namespace sparvik::ant_vert;
    // A leading space is part of the expected text.
    const std::string pf = " Kapacitans i pF";
    check(menu_item, {height, diameter}, compute_button, "ANT_VERT()",
          {
              {{"10", "2"}, "63.84" + pf},
              {{"1", "2000"}, "-99.86" + pf},  // below 1 the logarithm turns negative
              {{"-8.2", "40"}, "NaN" + pf},
              {{"-1", "2000"}, "NaN" + pf},
              {{"8.2", "-40"}, std::nullopt},
              {{"8.2", ""}, std::nullopt},
              {{"", "40"}, std::nullopt},
              {{"NaN", "40"}, std::nullopt},
              {{"8.2", "nan"}, std::nullopt},
              {{"8.2", "1e-44"}, std::nullopt},  // the stored diameter in metres is 0
              {{"40", "46000"}, "+Infinity" + pf},
              {{"+Infinity", "40"}, "NaN" + pf},
              {{"8.2", "+Infinity"}, "0.00" + pf},
              // Kept in double to the text: a 32-bit result would read 362,181.78 and 8,156.88.
              {{"123000", "1"}, "362,181.80" + pf},
              {{"2000", "3"}, "8,156.87" + pf},
              {{"70000", "1"}, "212,502.32" + pf},
          });
}

// The expected values fit 120 × ln(2s/d): 150 and 2 give 120 × ln 150 = 601.28, while 1 and 4 give
// 120 × ln 0.5 = -83.18. Both signs negative give the same ratio and so the same result. A spacing
// of -0 shows nothing, like an empty field.
TEST(Antenna, LadderLineUsesTheNaturalLogarithm) {
    using namespace sparvik::ant_stege;
    const auto ohm = [](const std::string& z) { return "Impendansen är " + z + " Ohm"; };
    check(menu_item, {spacing, wire_diameter}, compute_button, "ANT_STEGE()",
          {
              {{"150", "2"}, ohm("601.28")},
              {{"0.65", "1.3"}, ohm("0.00")},
              {{"1", "4"}, ohm("-83.18")},
              {{"-1", "-4"}, ohm("-83.18")},
              {{"-120", "1.3"}, ohm("NaN")},
              {{"0.0011", "7"}, ohm("-967.83")},  // from the stored logarithm; unstored -967.82
              {{"1e10", "1"}, ohm("2,846.28")},
              {{"1e30", "1e-30"}, ohm("+Infinity")},  // the stored ratio overflows
              {{"+Infinity", "1"}, ohm("+Infinity")},
              {{"1", "+Infinity"}, ohm("-Infinity")},
              {{"120", ""}, std::nullopt},
              {{"NaN", "1.3"}, std::nullopt},
              {{"-0", "1.3"}, std::nullopt},
          });
}

// The lengths fit a wavelength of 300000 / f × k split into 1/4, 1/2, 5/8 and 1/1. For example,
// 3650 and 1 give 82.19 m, and 7 and 3 give 300000 / 7 × 3 = 128,571.43 m.
TEST(Antenna, LengthsFromFrequencyAndIndex) {
    using namespace sparvik::ant_meter;
    const auto lengths = [](const std::string& q, const std::string& h, const std::string& f, const std::string& w) {
        return "Antennlängd 1/4 " + q + " Meter\nAntennlängd 1/2 " + h + " Meter\nAntennlängd 5/8 " + f +
               " Meter\nAntennlängd 1/1 " + w + " Meter";
    };
    check(menu_item, {frequency, velocity_factor}, compute_button, "ANT_METER()",
          {
              {{"3650", "1"}, lengths("20.55", "41.10", "51.37", "82.19")},
              {{"-3650", "1"}, lengths("-20.55", "-41.10", "-51.37", "-82.19")},
              {{"1", "1"}, lengths("75,000.00", "150,000.00", "187,500.00", "300,000.00")},
              // The wavelength is not stored on its own: stored, 5/8 would read 80,357.15.
              {{"7", "3"}, lengths("32,142.86", "64,285.71", "80,357.14", "128,571.43")},
              {{"2", "0.0009"}, lengths("33.75", "67.50", "84.38", "135.00")},
              {{"1e-40", "1"}, lengths("+Infinity", "+Infinity", "+Infinity", "+Infinity")},
              {{"+Infinity", "1"}, lengths("0.00", "0.00", "0.00", "0.00")},
              {{"+Infinity", "+Infinity"}, lengths("NaN", "NaN", "NaN", "NaN")},
              {{"27105", ""}, std::nullopt},
              {{"NaN", "0.95"}, std::nullopt},
              {{"27105", "abc"}, std::nullopt},
          });
}

// Negating both inputs negates the result: -25 and -30 give -18.75, the example's value with its
// sign flipped.
TEST(Antenna, MarconiEffectiveHeight) {
    using namespace sparvik::ant_effektiv;
    const auto metres = [](const std::string& he) { return "Antennens effektiva höjd är " + he + " Meter"; };
    check(menu_item, {vertical_height, horizontal_length}, compute_button, "ANT_EFFEKTIV()",
          {
              {{"10", "10"}, metres("7.27")},
              {{"20", "100"}, metres("18.06")},
              {{"-25", "-30"}, metres("-18.75")},
              {{"5", "-6"}, metres("-Infinity")},
              // Each shows a different stored step: a, b, num and den, r.
              {{"72.4", "0.592"}, metres("36.45")},
              {{"6.2e6", "1.4"}, metres("3,100,000.75")},
              {{"99000", "0.03"}, metres("49,500.02")},
              {{"9000", "7"}, metres("4,502.92")},
              {{"1e38", "1"}, metres("NaN")},  // h × 6 overflows once stored
              {{"+Infinity", "1"}, metres("NaN")},
              {{"10", ""}, std::nullopt},
              {{"", "10"}, std::nullopt},
              {{"10", "NaN"}, std::nullopt},
          });
}

// The results fit P / I²: 100 and 2 give 25.00. The current's sign drops out and the power's sign
// stays.
TEST(Antenna, MarconiLossResistance) {
    using namespace sparvik::ant_rl;
    const auto ohm = [](const std::string& r) { return "Resistance loss RL är " + r + " Ohm"; };
    check(menu_item, {power, current}, compute_button, "ANT_RL()",
          {
              {{"100", "2"}, ohm("25.00")},
              {{"100", "-2"}, ohm("25.00")},
              {{"-100", "2"}, ohm("-25.00")},
              // 0.005 and 0.075 as 32-bit values lie on the other side of the half.
              {{"2", "20"}, ohm("0.00")},
              {{"30", "20"}, ohm("0.08")},
              {{"10", "0.01"}, ohm("100,000.01")},  // I × I in double; in 32 bits 100,000.00
              {{"1", "1e-30"}, ohm("+Infinity")},
              {{"+Infinity", "-1"}, ohm("+Infinity")},
              {{"64", ""}, std::nullopt},
              {{"NaN", "1.25"}, std::nullopt},
          });
}

// The results fit 160π² × (h / λ)² with λ = 300000 / f. For example, 1000 and 75 give λ = 300 and
// 1579.14 × 0.0625 = 98.70. Negating both inputs changes nothing.
TEST(Antenna, MarconiRadiationResistance) {
    using namespace sparvik::ant_rrad;
    const auto ohm = [](const std::string& r) { return "Radiation Resistance RRad är " + r + " Ohm"; };
    check(menu_item, {frequency, effective_height}, compute_button, "ANT_RRAD()",
          {
              {{"1850", "20"}, ohm("24.02")},
              {{"1000", "75"}, ohm("98.70")},
              {{"-1000", "-75"}, ohm("98.70")},
              // Each shows a different stored step: wavelength, its square, h², the ratio.
              {{"1700", "990"}, ohm("49,698.76")},
              {{"123", "9000"}, ohm("21,501.69")},
              {{"90", "33000"}, ohm("154,771.19")},
              {{"1700", "900"}, ohm("41,073.35")},
              {{"+Infinity", "1"}, ohm("+Infinity")},
              {{"1e-40", "1"}, ohm("0.00")},  // the stored wavelength overflows
              {{"1", "1e30"}, ohm("+Infinity")},
              {{"261", ""}, std::nullopt},
              {{"261", "NaN"}, std::nullopt},
          });
}

// The results fit efficiency = Rrad / (Rrad + RL) × 100 and ERP = P × efficiency / 100. For
// example, 10, 10 and 100 give 50 % and 50 W. A zero sum, 1 and -1, gives +Infinity.
TEST(Antenna, MarconiEfficiencyAndErp) {
    using namespace sparvik::ant_erp;
    const auto erp = [](const std::string& eff, const std::string& watt) {
        return "Antennens effektivitet är " + eff + " %\nAntennens ERP är " + watt + " Watt";
    };
    // Every one of the three fields must hold a readable non-empty value, or no box shows.
    check(menu_item, {radiation_resistance, loss_resistance, power}, compute_button, "ANT_ERP()",
          {
              {{"10", "10", "100"}, erp("50.000", "50.000")},
              {{"1", "-1", "100"}, erp("+Infinity", "+Infinity")},
              {{"-1", "1", "100"}, erp("-Infinity", "-Infinity")},
              {{"+Infinity", "1", "1"}, erp("NaN", "NaN")},
              // The stored sum, the stored efficiency, and steps in double (25,714.287 in 32 bits).
              {{"1.7", "3", "700"}, erp("36.170", "253.192")},
              {{"1", "11", "0.33"}, erp("8.333", "0.027")},
              {{"2", "5", "90000"}, erp("28.571", "25,714.285")},
              {{"1e6", "1e-6", "1e6"}, erp("100.000", "1,000,000.000")},
              {{"", "40.96", "64"}, std::nullopt},
              {{"0.42", "", "64"}, std::nullopt},
              {{"0.42", "40.96", ""}, std::nullopt},
              {{"0.42", "40.96", "NaN"}, std::nullopt},
          });
}

}  // namespace
