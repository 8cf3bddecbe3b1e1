// SPDX-License-Identifier: GPL-3.0-or-later
// The Series/Parallel menu: voltage divider, two resistors in parallel, and
// up to five components by the sum of reciprocals.
#include <gtest/gtest.h>

#include <array>

#include "calculators/series_parallel/series_parallel_ids.h"
#include "tests/replay_support.h"
#include "tests/window_support.h"

namespace {

using namespace sparvik::testing;
namespace serie_ohm = sparvik::serie_ohm;
namespace serie_para = sparvik::serie_para;
namespace serie_pararlc = sparvik::serie_pararlc;
using Kind = sparvik::frame::ScriptedToolkit::ControlKind;

// Replays sessions against the three Series/Parallel calculators and compares their boxes with
// expected text built from each case. The voltage divider and two-resistor cases each open a new
// window, type fields and press compute. joined turns the typed field pairs into a tag that names
// a failing case. The combined test instead runs one long session, because that calculator keeps
// its last total between presses until its window is closed.
std::string joined(const std::vector<std::pair<int, std::string>>& fields) {
    std::string typed;
    // Each pair becomes "id=text " so a failure message shows which control got which input.
    for (const auto& [id, text] : fields) typed += std::to_string(id) + "=" + text + " ";
    return typed;
}

TEST(SeriesParallel, ExamplesGiveTheirBoxes) {
    EXPECT_EQ(boxes(play(line::menu(serie_ohm::menu_item) + line::press(serie_ohm::example_button) +
                         line::press(serie_ohm::compute_button))),
              (std::vector<Box>{{"Beräkningar ger följande resultat",
                                 "Spänning över R1 är 4.4 Volt\nSpänning över R2 är 43.6 Volt\nKopplingen förbrukar "
                                 "3.08 Watt\nKopplingen drar 0.06 Ampere\nTotala resistansen är 748 Ohm"}}));
    EXPECT_EQ(boxes(play(line::menu(serie_para::menu_item) + line::press(serie_para::example_button) +
                         line::press(serie_para::compute_button))),
              (std::vector<Box>{{"Parallellkoppling av motstånden", "Total resistans är 44.0 Ohm"}}));
    EXPECT_EQ(boxes(play(line::menu(serie_pararlc::menu_item) + line::press(serie_pararlc::example_button) +
                         line::press(serie_pararlc::compute_button))),
              (std::vector<Box>{{"Parallell av (R & L) eller Serie av (C)",
                                 "Totala värdet är 41.29 resistans, induktans eller kapacitans."}}));
}

TEST(SeriesParallel, VoltageDividerStoresEachQuantityAsFound) {
    using namespace sparvik::serie_ohm;
    struct Case {
        std::string U, R1, R2;
        std::vector<std::string> values;  // U1, U2, P, I, Rt; empty: no box
    };
    // Other traced cases: -50 + 150 = 100 gives 2.30 A, 529.00 W and -115.0 V. A zero total makes
    // every quantity infinite. For 1e6 V over 1 + 1, 5e11 W is not a float, and the nearest float,
    // 32,768 apart at that size, is 499,999,997,952. A NaN, zero, -0 or text resistance gives no
    // box.
    const Case cases[] = {
        {"12", "1000", "1000", {"6.0", "6.0", "0.07", "0.01", "2,000"}},
        {"230", "-50", "150", {"-115.0", "345.0", "529.00", "2.30", "100"}},
        // The power comes from the stored current: U * U / Rt would give 0.22.
        {"12", "254", "386", {"4.8", "7.2", "0.23", "0.02", "640"}},
        // R1 / Rt is not stored before it is multiplied: stored, 4.6.
        {"24", "93", "387", {"4.7", "19.4", "1.20", "0.05", "480"}},
        // The total is stored, so 16,777,217 becomes 16,777,216.
        {"1", "16777216", "1", {"1.0", "0.0", "0.00", "0.00", "16,777,216"}},
        // The later steps divide by that stored total: unstored, 4,999,893.0 and 91,145.12.
        {"5000000", "274281999", "5875", {"4,999,892.5", "107.1", "91,145.11", "0.02", "274,287,872"}},
        {"1000000", "1", "1", {"500,000.0", "500,000.0", "499,999,997,952.00", "500,000.00", "2"}},
        {"10", "100", "-100", {"+Infinity", "-Infinity", "+Infinity", "+Infinity", "0"}},
        {"1e20",
         "1e-20",
         "1e-20",
         {"50,000,001,002,043,867,136.0", "50,000,001,002,043,867,136.0", "+Infinity", "+Infinity", "0"}},
        {"+Infinity", "1", "1", {"+Infinity", "+Infinity", "+Infinity", "+Infinity", "2"}},
        {"NaN", "1", "1", {}},
        {"12", "0", "5", {}},
        {"12", "5", "-0", {}},
        {"12", "5,6", "abc", {}},
    };
    // An empty value list means no box. Otherwise the five values fill the five lines in the order
    // U1, U2, P, I, Rt.
    for (const Case& c : cases) {
        std::vector<Box> expected;
        if (!c.values.empty()) {
            expected.push_back({"Beräkningar ger följande resultat",
                                "Spänning över R1 är " + c.values[0] + " Volt\nSpänning över R2 är " + c.values[1] +
                                    " Volt\nKopplingen förbrukar " + c.values[2] + " Watt\nKopplingen drar " +
                                    c.values[3] + " Ampere\nTotala resistansen är " + c.values[4] + " Ohm"});
        }
        const std::vector<std::pair<int, std::string>> fields = {{voltage, c.U}, {r1, c.R1}, {r2, c.R2}};
        EXPECT_EQ(press_after_typing(menu_item, fields, compute_button), expected) << joined(fields);
    }
}

// The total is 1/(1/R1 + 1/R2): 100 with 100 gives 50.0, and 1e6 with 3e6 gives 750,000.0.
TEST(SeriesParallel, ParallelResistorsStoreEachConductance) {
    using namespace sparvik::serie_para;
    struct Case {
        std::string R1, R2, shown;  // empty: no box
    };
    // An infinite resistor adds zero conductance, so 100 stays 100.0. Opposite resistors cancel to
    // zero conductance and give +Infinity. The 1e30 case shows 5e29 with float digits.
    const Case cases[] = {
        {"100", "100", "50.0"},
        {"1e6", "3e6", "750,000.0"},
        // Unstored conductances would give 18,837.9 and 29,652.0.
        {"25169", "74890", "18,838.0"},
        {"86612", "45088", "29,651.9"},
        {"1e30", "1e30", "500,000,007,523,733,109,938,344,427,520.0"},
        {"+Infinity", "100", "100.0"},
        {"-100", "100", "+Infinity"},
        {"1", "-0", ""},
        {"NaN", "5", ""},
        {"", "5", ""},
    };
    for (const Case& c : cases) {
        const std::vector<Box> expected =
            c.shown.empty()
                ? std::vector<Box>{}
                : std::vector<Box>{{"Parallellkoppling av motstånden", "Total resistans är " + c.shown + " Ohm"}};
        const std::vector<std::pair<int, std::string>> fields = {{r1, c.R1}, {r2, c.R2}};
        EXPECT_EQ(press_after_typing(menu_item, fields, compute_button), expected) << joined(fields);
    }
}

// The total is 1/Σ(1/x) over the fields, read in order up to the first zero, NaN or text field. So
// 47, 680, 0, 100, 100 gives 43.96, not 23.39, and 1, 2, 3, 4, 5 gives 1/2.283 = 0.44.
TEST(SeriesParallel, CombinedTotalIsKeptWhileTheWindowIsOpen) {
    using namespace sparvik::serie_pararlc;
    // One window, press after press: each step types all five fields (or
    // presses a button first) and shows the total after "Beräkna".
    struct Step {
        int before;  // a button pressed before the fields are typed, or -1
        std::array<std::string, 5> fields;
        std::string total;
    };
    // When the first field already counts as zero, compute leaves the previous total shown. That
    // happens in the all-zero step after reset (still 41.29), in the NaN-first step (still
    // 22,624.03) and in the -0 step (still +Infinity). So reset clears the fields but not the
    // total.
    const Step steps[] = {
        {-1, {"0", "0", "0", "0", "0"}, "0.00"},
        {example_button, {"47", "680", "680", "0", "0"}, "41.29"},
        {reset_button, {"0", "0", "0", "0", "0"}, "41.29"},
        {-1, {"10", "0", "0", "0", "0"}, "10.00"},
        {-1, {"47", "680", "0", "100", "100"}, "43.96"},
        {-1, {"1", "2", "3", "4", "5"}, "0.44"},
        {-1, {"1000", "1000", "1000", "1000", "abc"}, "250.00"},
        // Only the sum of the reciprocals is stored: storing each gives 22,624.04.
        {-1, {"93824", "70524", "51645", "0", "0"}, "22,624.03"},
        {-1, {"NaN", "3", "0", "0", "0"}, "22,624.03"},
        {-1, {"3", "NaN", "5", "0", "0"}, "3.00"},
        {-1, {"0.5", "-0.5", "0", "0", "0"}, "+Infinity"},
        {reset_button, {"-0", "0", "0", "0", "0"}, "+Infinity"},
        {-1, {"1e30", "1e30", "1e30", "1e30", "1e30"}, "200,000,003,009,493,243,975,337,771,008.00"},
        {-1, {"1e-30", "1e-30", "0", "0", "0"}, "0.00"},
        {-1, {"-2200", "0", "0", "0", "0"}, "-2,200.00"},
    };
    const std::array fields = {component_1, component_2, component_3, component_4, component_5};
    std::string session = line::menu(menu_item);
    std::vector<Box> expected;
    for (const Step& step : steps) {
        // The button press goes before the typing so that typed values replace whatever the button
        // filled in.
        if (step.before >= 0) session += line::press(step.before);
        for (std::size_t i = 0; i < fields.size(); ++i) session += line::type(fields[i], step.fields[i]);
        session += line::press(compute_button);
        expected.push_back({"Parallell av (R & L) eller Serie av (C)",
                            "Totala värdet är " + step.total + " resistans, induktans eller kapacitans."});
    }
    // Closed and opened again: the total starts over.
    session += line::press(close_button) + line::menu(menu_item) + line::press(compute_button);
    // The reopened window has all fields at zero, so this box shows the fresh total of 0.00.
    expected.push_back(
        {"Parallell av (R & L) eller Serie av (C)", "Totala värdet är 0.00 resistans, induktans eller kapacitans."});
    EXPECT_EQ(boxes(play(session)), expected);
}

}  // namespace
