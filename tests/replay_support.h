// SPDX-License-Identifier: GPL-3.0-or-later
// Plays sessions of the replay tool in-process and picks its output apart.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sparvik::testing {

struct Played {
    std::vector<std::string> lines;  // standard output, one JSON object a line
    std::string errors;              // standard error
};

Played play(std::string_view session);

// The string values of one output line, unescaped, keys included.
std::vector<std::string> json_strings(std::string_view line);

struct Box {
    std::string title;
    std::string text;
    friend bool operator==(const Box&, const Box&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Box& box) {
        return out << '{' << box.title << " | " << box.text << '}';
    }
};

std::vector<Box> boxes(const Played& played);

// The lines of a session, built from identifiers:
// play(line::menu(eff_ohm::menu_item) + line::press(eff_ohm::example_button)).
namespace line {
inline std::string menu(int item) {
    return "menu " + std::to_string(item) + "\n";
}
inline std::string press(int button) {
    return "press " + std::to_string(button) + "\n";
}
inline std::string type(int field, std::string_view text) {
    return "type " + std::to_string(field) + " " + std::string(text) + "\n";
}
inline std::string pick(int list, int position) {
    return "pick " + std::to_string(list) + " " + std::to_string(position) + "\n";
}
inline std::string read(int id) {
    return "read " + std::to_string(id) + "\n";
}
inline std::string close(int window) {
    return "close " + std::to_string(window) + "\n";
}
}  // namespace line

// Opens the calculator of menu item `menu`, types the texts into their
// fields, presses `button` and returns the result boxes shown.
std::vector<Box> press_after_typing(int menu, const std::vector<std::pair<int, std::string>>& fields, int button);

// One press of "Beräkna" after typing into fields, and the boxes it must show.
struct Case {
    std::vector<std::pair<int, std::string>> fields;
    std::vector<Box> boxes;
};

// Plays each case in a fresh session; a failure names the typed fields.
void check_cases(int menu, int compute, const std::vector<Case>& cases);

}  // namespace sparvik::testing
