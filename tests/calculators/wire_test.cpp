// SPDX-License-Identifier: GPL-3.0-or-later
// The Wire/Cable menu: coax velocity factor, wire resistance and weight.
#include <gtest/gtest.h>

#include "calculators/wire/wire_ids.h"
#include "tests/replay_support.h"
#include "tests/window_support.h"

namespace {

using namespace sparvik::testing;
namespace wire_koax = sparvik::wire_koax;
namespace wire_ohm = sparvik::wire_ohm;
using Kind = sparvik::frame::ScriptedToolkit::ControlKind;

// Drives the two Wire/Cable calculators through replayed sessions and compares the boxes they
// show. The velocity-factor cases fit length times megahertz divided by 74.98. The wire calculator
// takes a material from a list, a diameter in mm and a length in m, and gives resistance and
// weight. The last test reads the list and fields back after the example, reset and reopening.
TEST(Wire, ExamplesGiveTheirBoxes) {
    EXPECT_EQ(boxes(play(line::menu(wire_koax::menu_item) + line::press(wire_koax::example_button) +
                         line::press(wire_koax::compute_button))),
              (std::vector<Box>{{"Hastighetsfaktorn är ", "0.68"}}));
    EXPECT_EQ(boxes(play(line::menu(wire_ohm::menu_item) + line::press(wire_ohm::example_button) +
                         line::press(wire_ohm::compute_button))),
              (std::vector<Box>{{"Total resistans och vikt på tråden", "0.94 Ohm och vikten är 1,386 gram"}}));
}

// 10 · 7.5 / 74.98 = 1.0003, shown 1.00. Reading stops at a unit or comma, so "7 m" counts as 7 (7
// · 7.3 / 74.98 = 0.68) and "3,3" as 3 (3 · 74.98 / 74.98 = 3.00).
TEST(Wire, VelocityFactorIsAPlainFraction) {
    using namespace sparvik::wire_koax;
    struct Case {
        std::string length, mhz, shown;  // empty: no box
    };
    // 1e40 / 74.98 = 1.33e38 still fits a float and shows float digits, while 1e60 / 74.98 does
    // not and shows +Infinity. A zero, NaN or text input gives no box.
    const Case cases[] = {
        {"10", "7.5", "1.00"},
        {"3.3", "14.2", "0.62"},
        {"-7", "7.3", "-0.68"},
        {"7 m", "7.3", "0.68"},
        {"3,3", "74.98", "3.00"},
        // 74.98 held in 32 bits: as a double constant these give 20.26 ...
        {"11.3", "134.4", "20.25"},
        // ... and a 32-bit product gives 30.75.
        {"16.2", "142.3", "30.74"},
        // The product is taken in double precision, so it does not overflow.
        {"1e20", "1e20", "133,368,901,036,519,103,955,520,213,846,444,736,512.00"},
        {"1e30", "1e30", "+Infinity"},
        {"+Infinity", "-2", "-Infinity"},
        {"+Infinity", "-0.000", ""},
        {"NaN", "7", ""},
        {"7", "abc", ""},
    };
    for (const Case& c : cases) {
        const std::vector<Box> expected =
            c.shown.empty() ? std::vector<Box>{} : std::vector<Box>{{"Hastighetsfaktorn är ", c.shown}};
        EXPECT_EQ(press_after_typing(menu_item, {{metres, c.length}, {megahertz, c.mhz}}, compute_button), expected)
            << c.length << " m, " << c.mhz << " MHz";
    }
}

// Case 1 with 2.2 mm and 135 m repeats the example, which the reads in the last test show as
// Aluminium, 2.2 and 135. A negative diameter gives the same result as a positive one, because
// only its square matters.
TEST(Wire, ResistanceAndWeightByMaterial) {
    using namespace sparvik::wire_ohm;
    struct Case {
        int material;  // list position
        std::string diameter, length, shown;
    };
    // An infinite diameter drives the resistance to 0.00 and the weight to +Infinity, and a 1e-30
    // diameter does the reverse. Position 3, the empty item, gives no box, as does a zero, NaN or
    // text input.
    const Case cases[] = {
        {0, "2.2", "135", "0.61 Ohm och vikten är 4,598 gram"},
        {1, "2.2", "135", "0.94 Ohm och vikten är 1,386 gram"},
        {2, "2.2", "135", "5.68 Ohm och vikten är 4,003 gram"},
        {0, "1", "1000", "21.90 Ohm och vikten är 7,037 gram"},
        {0, "-1", "1000", "21.90 Ohm och vikten är 7,037 gram"},
        {0, "1", "-1000", "-21.90 Ohm och vikten är -7,037 gram"},
        // The radius and the resistivity stay in double precision: in 32 bits, 1,949.07.
        {0, "0.1", "890", "1,949.08 Ohm och vikten är 63 gram"},
        // The cross-section too: in 32 bits, 4,309.87.
        {0, "0.1", "1968", "4,309.86 Ohm och vikten är 138 gram"},
        // Pi with ten digits, not the full double: 3,142.36 with it.
        {2, "0.2", "617", "3,142.35 Ohm och vikten är 151 gram"},
        {1, "1000", "1e6", "0.03 Ohm och vikten är 2,120,575,090,688 gram"},
        {1, "+Infinity", "10", "0.00 Ohm och vikten är +Infinity gram"},
        {1, "1e-30", "10", "+Infinity Ohm och vikten är 0 gram"},
        {0, "1", "NaN", ""},
        {0, "0", "1000", ""},
        {2, "2.2", "x", ""},
        {3, "2.2", "135", ""},
    };
    for (const Case& c : cases) {
        const std::string session = line::menu(menu_item) + line::pick(material_list, c.material) +
                                    line::type(diameter, c.diameter) + line::type(length, c.length) +
                                    line::press(compute_button);
        const std::vector<Box> expected =
            c.shown.empty() ? std::vector<Box>{} : std::vector<Box>{{"Total resistans och vikt på tråden", c.shown}};
        EXPECT_EQ(boxes(play(session)), expected) << c.material << ": " << c.diameter << " mm, " << c.length << " m";
    }
}

TEST(Wire, MaterialListFollowsExampleAndReset) {
    using namespace sparvik::wire_ohm;
    // Opens on the empty item, so typed values alone give nothing; "Exempel"
    // and "Nollställ" choose their item whatever the user picked; a new
    // window starts on the empty item again.
    const Played played = play(line::menu(menu_item) + line::read(material_list) + line::type(diameter, "2.2") +
                               line::type(length, "135") + line::press(compute_button) + line::pick(material_list, 2) +
                               line::type(diameter, "9") + line::press(example_button) + line::read(material_list) +
                               line::read(diameter) + line::read(length) + line::pick(material_list, 0) +
                               line::press(reset_button) + line::read(material_list) + line::read(diameter) +
                               line::read(length) + line::press(compute_button) + line::pick(material_list, 2) +
                               line::press(close_button) + line::menu(menu_item) + line::read(material_list));
    EXPECT_TRUE(boxes(played).empty());
    std::vector<std::string> reads;
    // rfind with a start of 0 only matches at position 0, so this keeps just the lines that begin
    // as read replies.
    for (const std::string& line : played.lines) {
        if (line.rfind("{\"read\"", 0) == 0) reads.push_back(line);
    }
    EXPECT_EQ(reads, (std::vector<std::string>{
                         R"({"read": 276, "pos": 3, "text": ""})",
                         R"({"read": 276, "pos": 1, "text": "Aluminium"})",
                         R"({"read": 278, "text": "2.2"})",
                         R"({"read": 280, "text": "135"})",
                         R"({"read": 276, "pos": 3, "text": ""})",
                         R"({"read": 278, "text": "0"})",
                         R"({"read": 280, "text": "0"})",
                         R"({"read": 276, "pos": 3, "text": ""})",
                     }));
}

}  // namespace
