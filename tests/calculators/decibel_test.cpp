// SPDX-License-Identifier: GPL-3.0-or-later
// The Decibel menu: dB and power ratios, cable loss, dBm and milliwatts.
#include <gtest/gtest.h>

#include <algorithm>

#include "calculators/calculators.h"
#include "calculators/decibel/decibel_ids.h"
#include "frame/scripted_toolkit.h"
#include "tests/replay_support.h"
#include "tests/window_support.h"

namespace {

using namespace sparvik::testing;
namespace db_dbm = sparvik::db_dbm;
namespace db_effekt = sparvik::db_effekt;
namespace db_ggr = sparvik::db_ggr;
namespace db_loss = sparvik::db_loss;
using sparvik::frame::Rect;
using sparvik::frame::ScriptedToolkit;

// The title shared by both directions of the ratio calculator; the trailing space belongs to it.
const std::string gain = "Förstärkning/Dämpning ";
// The title shared by the cable-length loss and the power loss boxes.
const std::string loss = "Beräknad förlust på kabellängden";

// The number here is the typed dBm rounded to a whole number, as the title test shows.
std::string dbm_title(const std::string& number) {
    return number + " dBm motsvarar vid 50 Ohm";
}

TEST(Decibel, ExamplesGiveTheirBoxes) {
    EXPECT_EQ(boxes(play(line::menu(db_ggr::menu_item) + line::press(db_ggr::example_button) +
                         line::press(db_ggr::compute_button))),
              (std::vector<Box>{{gain, "9.44 antal dB"}}));
    // 3.3 / 100 * 25 is 0.825 in decimal, but its 32-bit value lies just below.
    EXPECT_EQ(boxes(play(line::menu(db_loss::menu_item) + line::press(db_loss::example_button) +
                         line::press(db_loss::compute_button))),
              (std::vector<Box>{{loss, "0.82 dB"}}));
    EXPECT_EQ(boxes(play(line::menu(db_effekt::menu_item) + line::press(db_effekt::example_button) +
                         line::press(db_effekt::compute_button))),
              (std::vector<Box>{{loss, "1.08 dB"}}));
    // The example's 13.4 dBm gives the title 13. Each prefix group of watts, volts and amps is
    // separated by "\r\r".
    EXPECT_EQ(boxes(play(line::menu(db_dbm::menu_item) + line::press(db_dbm::example_button) +
                         line::press(db_dbm::compute_button))),
              (std::vector<Box>{{dbm_title("13"),
                                 "0.02 W - 1.05 V - 0.02 A\r\r21.88 mW - 1,045.89 mV - 20.92 mA\r\r21,877.61 uW - "
                                 "1,045,887.44 uV - 20,917.75 uA"}}));
}

// A non-zero dB value shows a times box, and a non-zero times value shows a dB box. When both are
// filled, two boxes appear with the times box first, and both zero shows none. For example, 3 dB
// gives 10^0.3 ≈ 2.0, and 1,000,000 times gives 60.00 dB.
TEST(Decibel, RatioShowsEachDirectionThatIsFilledIn) {
    using namespace sparvik::db_ggr;
    check_cases(menu_item, compute_button,
                {
                    {{{decibels, "3"}, {times, "0"}}, {{gain, "2.0 antal gånger"}}},
                    {{{decibels, "-3"}, {times, "0"}}, {{gain, "0.5 antal gånger"}}},
                    {{{decibels, "100"}, {times, "0"}}, {{gain, "10,000,000,000.0 antal gånger"}}},
                    {{{decibels, "3"}, {times, "2"}}, {{gain, "2.0 antal gånger"}, {gain, "3.01 antal dB"}}},
                    {{{decibels, "0"}, {times, "1000000"}}, {{gain, "60.00 antal dB"}}},
                    // D / 10 is rounded to 32 bits before the power is taken.
                    {{{decibels, "59.74"}, {times, "0"}}, {{gain, "941,889.6 antal gånger"}}},
                    {{{decibels, "43.41"}, {times, "0"}}, {{gain, "21,928.1 antal gånger"}}},
                    {{{decibels, "0"}, {times, "-2"}}, {{gain, "NaN antal dB"}}},
                    {{{decibels, "400"}, {times, "0"}}, {{gain, "+Infinity antal gånger"}}},
                    {{{decibels, "-Infinity"}, {times, "0"}}, {{gain, "0.0 antal gånger"}}},
                    {{{decibels, "0"}, {times, "+Infinity"}}, {{gain, "+Infinity antal dB"}}},
                    {{{decibels, "0"}, {times, "1e-45"}}, {{gain, "-448.53 antal dB"}}},
                    {{{decibels, "0"}, {times, "0"}}, {}},
                    {{{decibels, "NaN"}, {times, "abc"}}, {}},
                });
}

// The results fit loss / cable length × length: 1, 1000 and 1000 give 1,000,000.00 dB. A cable
// length of 0 shows no box instead of dividing by zero.
TEST(Decibel, LossOverLengthNeedsAllThreeFields) {
    using namespace sparvik::db_loss;
    check_cases(menu_item, compute_button,
                {
                    // Divided first, then multiplied, rounded once.
                    {{{cable_length, "192"}, {cable_loss, "13.2"}, {length, "292"}}, {{loss, "20.07 dB"}}},
                    {{{cable_length, "408"}, {cable_loss, "6.3"}, {length, "238"}}, {{loss, "3.68 dB"}}},
                    {{{cable_length, "880"}, {cable_loss, "14.1"}, {length, "660"}}, {{loss, "10.57 dB"}}},
                    {{{cable_length, "112"}, {cable_loss, "1.27"}, {length, "616"}}, {{loss, "6.99 dB"}}},
                    {{{cable_length, "1"}, {cable_loss, "1000"}, {length, "1000"}}, {{loss, "1,000,000.00 dB"}}},
                    {{{cable_length, "100"}, {cable_loss, "-3.3"}, {length, "25"}}, {{loss, "-0.82 dB"}}},
                    {{{cable_length, "1e-30"}, {cable_loss, "1e30"}, {length, "1e30"}}, {{loss, "+Infinity dB"}}},
                    {{{cable_length, "+Infinity"}, {cable_loss, "1"}, {length, "+Infinity"}}, {{loss, "NaN dB"}}},
                    {{{cable_length, "0"}, {cable_loss, "3.3"}, {length, "25"}}, {}},
                    {{{cable_length, "100"}, {cable_loss, "abc"}, {length, "25"}}, {}},
                    {{{cable_length, "100"}, {cable_loss, "3.3"}, {length, "NaN"}}, {}},
                });
}

// The results fit 10 × log10(input / output): 50 and 100 give -3.01 dB. A negative quotient gives
// NaN, and an output of 0 shows no box.
TEST(Decibel, LossFromPowersRoundsTheQuotientAndTheLogarithm) {
    using namespace sparvik::db_effekt;
    check_cases(menu_item, compute_button,
                {
                    {{{input, "50"}, {output, "100"}}, {{loss, "-3.01 dB"}}},
                    {{{input, "708"}, {output, "1063"}}, {{loss, "-1.76 dB"}}},
                    {{{input, "1086"}, {output, "61"}}, {{loss, "12.50 dB"}}},
                    {{{input, "-100"}, {output, "78"}}, {{loss, "NaN dB"}}},
                    {{{input, "+Infinity"}, {output, "1"}}, {{loss, "+Infinity dB"}}},
                    {{{input, "1"}, {output, "+Infinity"}}, {{loss, "-Infinity dB"}}},
                    {{{input, "1e30"}, {output, "1e-30"}}, {{loss, "+Infinity dB"}}},
                    {{{input, "100"}, {output, "0"}}, {}},
                    {{{input, "NaN"}, {output, "78"}}, {}},
                });
}

// At 50 Ω, 30 dBm is 1 W, √50 = 7.07 V and √(1/50) = 0.14 A. The number of prefix groups grows as
// the level falls: two from 30 dBm up, three at 29.9, four at -29.9 and -8.3, and five from -30
// down.
TEST(Decibel, DbmGivesOneGroupPerPrefixDownToItsRange) {
    using namespace sparvik::db_dbm;
    check_cases(
        menu_item, compute_button,
        {
            {{{dbm, "30"}}, {{dbm_title("30"), "1.00 W - 7.07 V - 0.14 A\r\r1,000.00 mW - 7,071.07 mV - 141.42 mA"}}},
            {{{dbm, "29.9"}},
             {{dbm_title("30"),
               "0.98 W - 6.99 V - 0.14 A\r\r977.24 mW - 6,990.13 mV - 139.80 mA\r\r977,237.25 uW - 6,990,126.50 uV - "
               "139,802.53 uA"}}},
            {{{dbm, "-29.9"}},
             {{dbm_title("-30"),
               "0.00 W - 0.01 V - 0.00 A\r\r0.00 mW - 7.15 mV - 0.14 mA\r\r1.02 uW - 7,152.95 uV - 143.06 "
               "uA\r\r1,023.29 "
               "nW - 7,152,947.50 nV - 143,058.94 nA"}}},
            {{{dbm, "-30"}},
             {{dbm_title("-30"),
               "0.00 W - 0.01 V - 0.00 A\r\r0.00 mW - 7.07 mV - 0.14 mA\r\r1.00 uW - 7,071.07 uV - 141.42 "
               "uA\r\r1,000.00 "
               "nW - 7,071,068.00 nV - 141,421.36 nA\r\r1,000,000.06 pW - 7,071,068,160.00 pV - 141,421,360.00 pA"}}},
            // The constants 0.001 and 1e12 are 32-bit values, not exact ones.
            {{{dbm, "-8.3"}},
             {{dbm_title("-8"),
               "0.00 W - 0.09 V - 0.00 A\r\r0.15 mW - 86.00 mV - 1.72 mA\r\r147.91 uW - 85,997.34 uV - 1,719.95 "
               "uA\r\r147,910.81 nW - 85,997,336.00 nV - 1,719,946.75 nA"}}},
            {{{dbm, "-92.8"}},
             {{dbm_title("-93"),
               "0.00 W - 0.00 V - 0.00 A\r\r0.00 mW - 0.01 mV - 0.00 mA\r\r0.00 uW - 5.12 uV - 0.10 uA\r\r0.00 nW - "
               "5,122.53 nV - 102.45 nA\r\r0.52 pW - 5,122,531.50 pV - 102,450.63 pA"}}},
            // The currents scale the unrounded root, not the stored current.
            {{{dbm, "-42.1"}},
             {{dbm_title("-42"),
               "0.00 W - 0.00 V - 0.00 A\r\r0.00 mW - 1.76 mV - 0.04 mA\r\r0.06 uW - 1,755.84 uV - 35.12 uA\r\r61.66 "
               "nW - "
               "1,755,840.12 nV - 35,116.80 nA\r\r61,659.49 pW - 1,755,840,128.00 pV - 35,116,804.00 pA"}}},
            {{{dbm, "+Infinity"}},
             {{dbm_title("+Infinity"),
               "+Infinity W - +Infinity V - +Infinity A\r\r+Infinity mW - +Infinity mV - +Infinity mA"}}},
            {{{dbm, "-Infinity"}},
             {{dbm_title("-Infinity"),
               "0.00 W - 0.00 V - 0.00 A\r\r0.00 mW - 0.00 mV - 0.00 mA\r\r0.00 uW - 0.00 uV - 0.00 uA\r\r0.00 nW - "
               "0.00 "
               "nV - 0.00 nA\r\r0.00 pW - 0.00 pV - 0.00 pA"}}},
        });
}

// 1e19 and -1e30 lie beyond a 64-bit integer, so the title clamps to its largest or smallest
// value.
TEST(Decibel, DbmTitleRoundsHalvesToEvenAndSaturates) {
    using namespace sparvik::db_dbm;
    const std::pair<std::string, std::string> cases[] = {
        {"12.5", "12"},
        {"13.5", "14"},
        {"-2.5", "-2"},
        {"13.4", "13"},
        {"1e19", "9223372036854775807"},
        {"-1e30", "-9223372036854775808"},
    };
    for (const auto& [typed, number] : cases) {
        const auto shown = press_after_typing(menu_item, {{dbm, typed}}, compute_button);
        // ASSERT leaves the whole test at the first missing box, so shown[0] is never read from an
        // empty list.
        ASSERT_EQ(shown.size(), 1U) << typed;
        EXPECT_EQ(shown[0].title, dbm_title(number)) << typed;
    }
}

// Milliwatts convert as 10 × log10(mW): 0.5 gives -3.010. A box appears only when the dBm field
// reads 0 or is unreadable and the milliwatt field is non-zero; -73 dBm with 1 mW shows nothing.
TEST(Decibel, MilliwattsToDbmAndWhenNothingFires) {
    using namespace sparvik::db_dbm;
    const std::string m = "Motsvarar ";
    check_cases(menu_item, compute_button,
                {
                    {{{dbm, "0"}, {milliwatts, "1000"}}, {{m, "30.000 dBm"}}},
                    {{{dbm, "0"}, {milliwatts, "1"}}, {{m, "0.000 dBm"}}},
                    {{{dbm, "0"}, {milliwatts, "0.5"}}, {{m, "-3.010 dBm"}}},
                    {{{dbm, "NaN"}, {milliwatts, "2"}}, {{m, "3.010 dBm"}}},
                    {{{dbm, "0"}, {milliwatts, "-1"}}, {{m, "NaN dBm"}}},
                    {{{dbm, "0"}, {milliwatts, "+Infinity"}}, {{m, "+Infinity dBm"}}},
                    {{{dbm, "0"}, {milliwatts, "1e-45"}}, {{m, "-448.535 dBm"}}},
                    {{{dbm, "0"}, {milliwatts, "0"}}, {}},
                    {{{dbm, "NaN"}, {milliwatts, "0"}}, {}},
                    {{{dbm, "-73"}, {milliwatts, "1"}}, {}},
                });
}

// The expected record of reading a field. The text is pasted in without escaping, so texts holding
// quotes or backslashes would not match.
std::string read_line(int id, const std::string& text) {
    return "{\"read\": " + std::to_string(id) + ", \"text\": \"" + text + "\"}";
}

// The expected record of reading the S-meter list, which also carries the selected position.
std::string list_line(int position, const std::string& text) {
    return "{\"read\": " + std::to_string(sparvik::db_dbm::s_meter) + ", \"pos\": " + std::to_string(position) +
           ", \"text\": \"" + text + "\"}";
}

// Each S unit is 6 dB, from S1 = -121 to S9 = -73, then steps of 10 dB above S9. Each pick writes
// its dBm into the dbm field, replacing what was typed.
TEST(Decibel, EverySMeterPickFillsTheDbmField) {
    using namespace sparvik::db_dbm;
    const std::pair<std::string, std::string> readings[] = {
        {"S1", "-121"},   {"S2", "-115"},   {"S3", "-109"},   {"S4", "-103"},   {"S5", "-97"},
        {"S6", "-91"},    {"S7", "-85"},    {"S8", "-79"},    {"S9", "-73"},    {"S9+10", "-63"},
        {"S9+20", "-53"}, {"S9+30", "-43"}, {"S9+40", "-33"}, {"S9+50", "-23"}, {"S9+60", "-13"},
    };
    // Picking position 0, the list's heading, must leave the typed 5 in place.
    std::string session = line::menu(menu_item) + line::type(dbm, "5") + line::pick(s_meter, 0) + line::read(dbm);
    std::vector<std::string> expected = {read_line(dbm, "5")};  // the heading changes nothing
    for (std::size_t i = 0; i < std::size(readings); ++i) {
        session += line::pick(s_meter, static_cast<int>(i + 1)) + line::read(s_meter) + line::read(dbm);
        expected.push_back(list_line(static_cast<int>(i + 1), readings[i].first));
        expected.push_back(read_line(dbm, readings[i].second));
    }
    std::vector<std::string> reads;
    // rfind from position 0 tests for a prefix, keeping only the records of reads.
    for (const std::string& line : play(session).lines) {
        if (line.rfind("{\"read\"", 0) == 0) reads.push_back(line);
    }
    EXPECT_EQ(reads, expected);

    // Each reading computes as if typed: five groups below -30 dBm, four above.
    for (std::size_t i = 0; i < std::size(readings); ++i) {
        const auto shown = boxes(
            play(line::menu(menu_item) + line::pick(s_meter, static_cast<int>(i + 1)) + line::press(compute_button)));
        ASSERT_EQ(shown.size(), 1U) << readings[i].first;
        // A pick must give the very box that typing the same dBm gives.
        EXPECT_EQ(shown[0], press_after_typing(menu_item, {{dbm, readings[i].second}}, compute_button)[0]);
        EXPECT_EQ(shown[0].title, dbm_title(readings[i].second));
        // Groups are joined by "\r\r", so eight '\r' characters mean five groups.
        const auto groups = 1 + std::count(shown[0].text.begin(), shown[0].text.end(), '\r') / 2;
        EXPECT_EQ(groups, std::stoi(readings[i].second) <= -30 ? 5 : 4) << readings[i].first;
    }
    // Position 9 is S9, -73 dBm, which is 50.06 µV across 50 Ω.
    EXPECT_EQ(boxes(play(line::menu(menu_item) + line::pick(s_meter, 9) + line::press(compute_button)))[0].text,
              "0.00 W - 0.00 V - 0.00 A\r\r0.00 mW - 0.05 mV - 0.00 mA\r\r0.00 uW - 50.06 uV - 1.00 uA\r\r0.05 nW - "
              "50,059.32 nV - 1,001.19 nA\r\r50.12 pW - 50,059,316.00 pV - 1,001,186.31 pA");
}

TEST(Decibel, SMeterSelectionLastsUntilReset) {
    using namespace sparvik::db_dbm;
    // The 2 typed in the mW field stays when S5 is picked, so compute finds both fields filled.
    // The example button keeps the S5 selection but writes 13.4 and 0 into the fields; only reset
    // returns the list to its heading.
    const Played played =
        play(line::menu(menu_item) + line::type(milliwatts, "2") + line::pick(s_meter, 5) +
             line::press(compute_button) + line::read(s_meter) + line::press(example_button) + line::read(s_meter) +
             line::read(dbm) + line::read(milliwatts) + line::pick(s_meter, 5) + line::press(reset_button) +
             line::read(s_meter) + line::read(dbm) + line::read(milliwatts));
    EXPECT_TRUE(boxes(played).empty()) << "a pick leaves the mW field, so both fields are filled";
    const std::vector<std::string> expected = {
        list_line(5, "S5"),           list_line(5, "S5"),  read_line(dbm, "13.4"),     read_line(milliwatts, "0"),
        list_line(0, "S-värden dBm"), read_line(dbm, "0"), read_line(milliwatts, "0"),
    };
    // The session ends with exactly seven reads, so only the last seven lines are compared.
    EXPECT_EQ(std::vector<std::string>(played.lines.end() - 7, played.lines.end()), expected);
}

}  // namespace
