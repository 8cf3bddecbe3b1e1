// SPDX-License-Identifier: GPL-3.0-or-later
// Every calculator owns a block of identifiers that starts at its menu item:
// its window is the item plus one and its controls follow. Two blocks that
// overlap would let one window's control replace another's.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "frame/scripted_toolkit.h"
#include "tests/window_support.h"

namespace {

using sparvik::frame::ScriptedToolkit;
using namespace sparvik::testing;

TEST(Identifiers, EachWindowIsItsMenuItemPlusOneAndBlocksDoNotOverlap) {
    std::map<int, int> blocks;  // first identifier (the menu item) -> last
    for (const int item : every_menu_item()) {
        look_from_menu(item, [&](const ScriptedToolkit& t) {
            const std::vector<int> open = t.open_windows();
            ASSERT_EQ(open, (std::vector<int>{0, item + 1})) << "menu item " << item;
            const auto& controls = t.window(item + 1)->controls;
            ASSERT_FALSE(controls.empty()) << "menu item " << item;
            EXPECT_GT(*std::min_element(controls.begin(), controls.end()), item + 1) << "menu item " << item;
            blocks[item] = *std::max_element(controls.begin(), controls.end());
        });
    }
    EXPECT_EQ(blocks.size(), 30U);
    // The main window's own controls come before the first block.
    int previous_end = 0;
    ScriptedToolkit main([&](ScriptedToolkit& t) {
        for (const int id : t.window(0)->controls) previous_end = std::max(previous_end, id);
        return false;
    });
    EXPECT_THROW(sparvik::app::run_program(main), sparvik::frame::Stopped);
    ASSERT_GT(previous_end, 0);
    for (const auto& [first, last] : blocks) {
        EXPECT_GT(first, previous_end) << "the block from menu item " << first << " overlaps the one before";
        previous_end = last;
    }
}

}  // namespace
