// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about every calculator window, against a
// record taken from the windows themselves: a moved rectangle or a new row
// must not change a name, the label it points at or a description.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "frame/scripted_toolkit.h"
#include "tests/window_support.h"

namespace {

using sparvik::frame::ScriptedToolkit;
using namespace sparvik::testing;

// One line per control that carries anything for a reader:
// window, control, name, the label's identifier and the description.
std::string told_to_readers() {
    std::ostringstream out;
    for (const int item : every_menu_item()) {
        look_from_menu(item, [&](const ScriptedToolkit& t) {
            const auto* window = t.window(item + 1);
            if (window == nullptr) return;
            out << "window " << item + 1 << " \"" << window->name << "\"\n";
            for (const int id : window->controls) {
                const auto* c = t.control(id);
                if (c->accessible_name.empty() && c->accessible_description.empty() && c->label < 0) continue;
                out << id << " \"" << c->accessible_name << "\" " << c->label << " \"" << c->accessible_description
                    << "\"\n";
            }
        });
    }
    return out.str();
}

TEST(ScreenReaders, EveryWindowTellsWhatItsRecordSays) {
    std::ifstream in(std::string(TESTS_DIR) + "/fixtures/screen_reader_names.txt");
    ASSERT_TRUE(in) << "the record is missing";
    std::ostringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(told_to_readers(), expected.str());
}

}  // namespace
