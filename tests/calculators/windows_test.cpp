// SPDX-License-Identifier: GPL-3.0-or-later
// Every calculator window as the user finds it on opening, and what a screen
// reader is told about it, against records of them in tests/fixtures: each
// control in creation order with its kind, rectangle, text, font, colour and
// list items; each field's and list's name, the label it points at and its
// description. A table edit that moves, renames or reorders anything shows
// up as a line of difference, and a moved rectangle cannot change a name.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "frame/scripted_toolkit.h"
#include "tests/window_support.h"

namespace {

using sparvik::frame::ScriptedToolkit;
using namespace sparvik::testing;

// The text of a record in tests/fixtures.
std::string recorded(const std::string& name) {
    std::ifstream in(std::string(TESTS_DIR) + "/fixtures/" + name);
    EXPECT_TRUE(in) << name << " is missing";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const char* kind_name(ScriptedToolkit::ControlKind kind) {
    using Kind = ScriptedToolkit::ControlKind;
    switch (kind) {
        case Kind::Label: return "label";
        case Kind::Field: return "field";
        case Kind::Button: return "button";
        case Kind::List: return "list";
        case Kind::Image: return "image";
    }
    return "?";
}

std::string every_window() {
    std::ostringstream out;
    for (const int item : every_menu_item()) {
        look_from_menu(item, [&](const ScriptedToolkit& t) {
            const auto* window = t.window(item + 1);
            if (window == nullptr) return;
            out << "window " << item + 1 << " \"" << window->title.substr(0, window->title.find(' ')) << "\"\n";
            for (const int id : window->controls) {
                const auto* c = t.control(id);
                out << id << ' ' << kind_name(c->kind) << " (" << c->rect.x << ", " << c->rect.y << ", "
                    << c->rect.width << ", " << c->rect.height << ") \"" << c->text << '"';
                if (const auto* font = t.font(c->font)) {
                    out << " font " << c->font << ' ' << font->face << ' ' << font->points
                        << (font->bold ? " bold" : "");
                }
                if (c->colour) out << " colour " << *c->colour;
                if (c->kind == ScriptedToolkit::ControlKind::List) out << " selected " << c->selected;
                out << '\n';
                for (const auto& item_shown : c->items) {
                    out << "  item \"" << item_shown.text << "\" picture " << item_shown.picture << " \""
                        << item_shown.accessible_name << "\"\n";
                }
            }
        });
    }
    return out.str();
}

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

TEST(Windows, EveryWindowOpensAsItsRecordSays) {
    EXPECT_EQ(every_window(), recorded("windows.txt"));
}

TEST(Windows, ScreenReadersAreToldWhatTheRecordSays) {
    EXPECT_EQ(told_to_readers(), recorded("screen_reader_names.txt"));
}

}  // namespace
