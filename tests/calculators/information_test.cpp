// SPDX-License-Identifier: GPL-3.0-or-later
// The Information menu: the About window and the resistor colour code.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "calculators/calculators.h"
#include "calculators/information/information_ids.h"
#include "frame/scripted_toolkit.h"
#include "tests/replay_support.h"
#include "tests/window_support.h"

namespace {

using sparvik::frame::ScriptedToolkit;
using namespace sparvik::testing;
namespace info = sparvik::info;
namespace rescol = sparvik::rescol;

// The heading of every colour code box.
const std::string title = "Färgkoderna på motståndet motsvarar";

// Picks the given positions in the lists, in order, then presses `button`.
std::vector<Box> picked(const std::vector<int>& lists, const std::vector<int>& positions, int button) {
    // Each call plays a fresh session. lists and positions are paired by index, so lists needs at
    // least as many entries as positions.
    std::string session = line::menu(rescol::menu_item);
    for (std::size_t i = 0; i < positions.size(); ++i) session += line::pick(lists[i], positions[i]);
    session += line::press(button);
    return boxes(play(session));
}

// One colour code case: the picked positions and the expected box text.
struct Case {
    std::vector<int> bands;
    std::string text;
};

void check(const std::vector<int>& lists, int button, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        std::string bands;
        // Builds text such as "4 7 2 " so a failing case names its bands.
        for (int band : c.bands) bands += std::to_string(band) + " ";
        EXPECT_EQ(picked(lists, c.bands, button), (std::vector<Box>{{title, c.text}})) << bands;
    }
}

// Two digit bands and a multiplier of 10^position: 4, 7, 2 gives 4700 Ohm. Position 0 shows only
// the bare digits, with no unit. kOhm appears from multiplier 2 and MOhm from 5, with a decimal
// comma as in "4,7". A leading zero band stays in the text, as in "0700".
TEST(ColourCode, ThreeBands) {
    using namespace sparvik::rescol;
    check({three_first, three_second, three_multiplier}, compute_three,
          {
              {{4, 7, 0}, "47"},
              {{4, 7, 1}, "470 Ohm"},
              {{4, 7, 2}, "4700 Ohm / 4,7 kOhm"},
              {{4, 7, 3}, "47000 Ohm / 47 kOhm"},
              {{4, 7, 4}, "470000 Ohm / 470 kOhm"},
              {{4, 7, 5}, "4700000 Ohm / 4700 kOhm / 4,7 MOhm"},
              {{4, 7, 6}, "47000000 Ohm / 47000 kOhm / 47 MOhm"},
              {{4, 7, 7}, "470000000 Ohm / 470000 kOhm / 470 MOhm"},
              {{4, 7, 8}, "4700000000 Ohm / 4700000 kOhm / 4700 MOhm"},
              {{4, 7, 9}, "47000000000 Ohm / 47000000 kOhm / 47000 MOhm"},
              {{1, 0, 0}, "10"},
              {{1, 0, 2}, "1000 Ohm / 1,0 kOhm"},
              {{0, 7, 2}, "0700 Ohm / 0,7 kOhm"},
              {{0, 0, 0}, "00"},
              {{9, 9, 9}, "99000000000 Ohm / 99000000 kOhm / 99000 MOhm"},
          });
}

// Three digit bands. Multiplier positions 0 to 9 are powers of ten, while positions 10 and 11
// divide by 100 and 10: 475 gives 4,75 and 47,5 Ohm. MOhm and kOhm here carry two decimals when
// needed, as in "1,00".
TEST(ColourCode, FourBandsWithSilverAndGold) {
    using namespace sparvik::rescol;
    check({four_first, four_second, four_third, four_multiplier}, compute_four,
          {
              {{4, 7, 5, 0}, "475"},
              {{4, 7, 5, 1}, "4750 Ohm / 4,75 kOhm"},
              {{4, 7, 5, 2}, "47500 Ohm / 47,5 kOhm"},
              {{4, 7, 5, 3}, "475000 Ohm / 475 kOhm"},
              {{4, 7, 5, 4}, "4750000 Ohm / 4750 kOhm / 4,75 MOhm"},
              {{4, 7, 5, 5}, "47500000 Ohm / 47500 kOhm / 47,5 MOhm"},
              {{4, 7, 5, 6}, "475000000 Ohm / 475000 kOhm / 475 MOhm"},
              {{4, 7, 5, 7}, "4750000000 Ohm / 4750000 kOhm / 4750 MOhm"},
              {{4, 7, 5, 8}, "47500000000 Ohm / 47500000 kOhm / 47500 MOhm"},
              {{4, 7, 5, 9}, "475000000000 Ohm / 475000000 kOhm / 475000 MOhm"},
              {{4, 7, 5, 10}, "4,75 Ohm"},
              {{4, 7, 5, 11}, "47,5 Ohm"},
              {{1, 0, 0, 4}, "1000000 Ohm / 1000 kOhm / 1,00 MOhm"},
              {{0, 0, 1, 1}, "0010 Ohm / 0,01 kOhm"},
              {{0, 4, 7, 10}, "0,47 Ohm"},
          });
}

// If any list on the side being computed was never picked, compute shows no box.
TEST(ColourCode, ASideWithAnUnselectedListShowsNothing) {
    using namespace sparvik::rescol;
    EXPECT_TRUE(picked({three_first, three_second}, {1, 5}, compute_three).empty()) << "no multiplier";
    EXPECT_TRUE(picked({three_first, three_multiplier}, {1, 2}, compute_three).empty()) << "no second band";
    EXPECT_TRUE(picked({four_first, four_second, four_third}, {1, 5, 0}, compute_four).empty()) << "no multiplier";
    EXPECT_TRUE(picked({four_second, four_third, four_multiplier}, {5, 0, 1}, compute_four).empty()) << "no first band";
}

// The selected positions of the seven lists, as the replay tool reads them.
std::vector<int> positions(const std::vector<std::string>& lines) {
    std::vector<int> found;
    for (const std::string& line : lines) {
        // Lines without a position are skipped. The integer starts seven characters past the
        // match, the length of the searched text, and stoi also reads the -1 of an unselected
        // list.
        const auto at = line.find("\"pos\": ");
        if (at != std::string::npos) found.push_back(std::stoi(line.substr(at + 7)));
    }
    return found;
}

TEST(ColourCode, ExamplesTouchOnlyTheirSideAndResetClearsAll) {
    using namespace sparvik::rescol;
    const std::string read_all = line::read(three_first) + line::read(three_second) + line::read(three_multiplier) +
                                 line::read(four_first) + line::read(four_second) + line::read(four_third) +
                                 line::read(four_multiplier);
    // Reads all, example three, reads all, computes four (nothing, its side unpicked), example
    // four, reads all, computes both, resets, reads all, and computes both again (nothing).
    const Played played =
        play(line::menu(menu_item) + read_all + line::press(example_three) + read_all + line::press(compute_four) +
             line::press(example_four) + read_all + line::press(compute_three) + line::press(compute_four) +
             line::press(reset_button) + read_all + line::press(compute_three) + line::press(compute_four));
    // Seven positions per read: all -1, then the three-band side set to 1, 5, 2, then both sides
    // set, then all -1 after reset, 28 in all.
    const std::vector<int> none(7, -1);
    std::vector<int> expected = none;
    for (int p : {1, 5, 2}) expected.push_back(p);
    for (int i = 0; i < 4; ++i) expected.push_back(-1);
    for (int p : {1, 5, 2, 1, 5, 0, 1}) expected.push_back(p);
    expected.insert(expected.end(), none.begin(), none.end());
    EXPECT_EQ(positions(played.lines), expected);
    // Only the two computes between the second example and reset give boxes: 1, 5, 2 gives 1500
    // Ohm, and 1, 5, 0, 1 gives the same value with two decimals in kOhm.
    EXPECT_EQ(boxes(played), (std::vector<Box>{{title, "1500 Ohm / 1,5 kOhm"}, {title, "1500 Ohm / 1,50 kOhm"}}));
}

// The window's controls, items and fonts are in the record of every window;
// what the record cannot show is what the band pictures decode to.
TEST(ColourCode, BandPicturesDecodeToTheirColours) {
    using namespace sparvik::rescol;
    look_at(sparvik::RESCOL, close_button, [](ScriptedToolkit& t) {
        // Corner pixels: the band colour, and the ends of the two gradients.
        struct Corners {
            std::array<int, 3> top_left, bottom_right;
        };
        const std::array<Corners, 12> expected = {{
            {{31, 25, 27}, {31, 25, 27}},
            {{131, 76, 35}, {131, 76, 35}},
            {{255, 26, 36}, {255, 26, 36}},
            {{255, 150, 0}, {255, 150, 0}},
            {{254, 225, 0}, {254, 225, 0}},
            {{1, 151, 64}, {1, 151, 64}},
            {{1, 119, 193}, {1, 119, 193}},
            {{170, 37, 146}, {170, 37, 146}},
            {{150, 151, 155}, {150, 151, 155}},
            {{255, 255, 255}, {255, 255, 255}},
            {{102, 102, 102}, {66, 66, 66}},
            {{239, 134, 24}, {215, 101, 20}},
        }};
        // Checks the pictures with identifiers 9 to 20, one expected entry each; id 9 maps to
        // index 0.
        for (int id = 9; id <= 20; ++id) {
            const auto* picture = t.picture(id);
            ASSERT_NE(picture, nullptr) << id;
            ASSERT_EQ(picture->width, 22);
            ASSERT_EQ(picture->height, 20);
            // Each pixel is four RGBA bytes. Index 0 is the top-left pixel and 22 × 20 − 1 = 439
            // is the bottom-right.
            auto pixel = [&](std::size_t at) {
                const auto* p = &picture->rgba[at * 4];
                EXPECT_EQ(p[3], 255) << "opaque";
                return std::array<int, 3>{p[0], p[1], p[2]};
            };
            const auto& corners = expected[static_cast<std::size_t>(id - 9)];
            EXPECT_EQ(pixel(0), corners.top_left) << id;
            EXPECT_EQ(pixel(22 * 20 - 1), corners.bottom_right) << id;
        }
    });
}

// Closing the window from its frame and opening another menu item leave the window open, so the
// heading read still succeeds. Only the close button records a close, and reopening shows the same
// text.
TEST(About, OnlyStangClosesItAndItOpensAgainTheSame) {
    const auto lines = play(line::menu(info::menu_item) + line::close(info::window) + line::menu(rescol::menu_item) +
                            line::read(info::heading) + line::press(info::close_button) + line::menu(info::menu_item) +
                            line::read(info::last_line) + line::press(info::close_button))
                           .lines;
    // The two reads and the close-button close are among the seven recorded lines, at indices 2, 3
    // and 5.
    ASSERT_EQ(lines.size(), 7U);
    EXPECT_EQ(lines[2], R"({"read": 378, "text": "Information om SPARVIK"})");
    EXPECT_EQ(lines[3], R"({"closed": 377})");
    EXPECT_EQ(lines[5], R"({"read": 384, "text": "Stort stöd vid besvärligare ekvationer har Lommaren funnits."})");
}

}  // namespace
