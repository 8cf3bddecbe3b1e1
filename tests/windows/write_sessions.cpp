// SPDX-License-Identifier: GPL-3.0-or-later
// Writes sessions in the replay tool's command language for the Windows test
// runner to play through the real program's controls:
//   tour                   every menu item: lists picked, each control read,
//                          "Exempel", "Beräkna" and "Nollställ" pressed
//   random SEED COMMANDS   a seeded random session of about COMMANDS lines
//   controls MENU          the controls of one calculator in creation order,
//                          "KIND ID TEXT" a line, for the keyboard tests
// Each session is played on the scripted toolkit while it is written, so
// that every command can aim at what is open at that moment; the expected
// output is then sparvik-replay's for the written file.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "frame/scripted_toolkit.h"

namespace {

using sparvik::frame::ScriptedToolkit;
using Kind = ScriptedToolkit::ControlKind;

int open_calculator(const ScriptedToolkit& t) {
    for (int window : t.open_windows()) {
        if (window != 0) return window;
    }
    return 0;
}

std::vector<int> controls_of(const ScriptedToolkit& t, int window, Kind kind) {
    std::vector<int> ids;
    if (const auto* w = t.window(window)) {
        for (int id : w->controls) {
            if (t.control(id)->kind == kind) ids.push_back(id);
        }
    }
    return ids;
}

int button_named(const ScriptedToolkit& t, int window, std::string_view prefix) {
    for (int id : controls_of(t, window, Kind::Button)) {
        if (t.control(id)->text.starts_with(prefix)) return id;
    }
    return -1;
}

std::vector<int> menu_items() {
    std::vector<int> items;
    for (const auto& title : sparvik::app::menu()) {
        for (const auto& item : title.items) items.push_back(item.id);
    }
    return items;
}

struct Command {
    std::string verb;
    int id = 0;
    std::string argument;  // typed text or picked position

    std::string line() const {
        std::string text = verb + ' ' + std::to_string(id);
        if (verb == "type" || verb == "pick") text += ' ' + argument;
        return text;
    }

    // Gives the command to the program; true when it queued an event.
    bool apply(ScriptedToolkit& t) const {
        if (verb == "menu") return t.choose_menu(id);
        if (verb == "press") return t.press(id);
        if (verb == "close") return t.click_close(id);
        if (verb == "type") return t.type(id, argument);
        if (verb == "pick") return t.pick(id, std::atoi(argument.c_str()));
        return false;  // read
    }
};

// Plays the program on the scripted toolkit, asking `next` for each command
// and printing it, until `next` has nothing more or the program ends.
template <typename Next>
void write_session(std::ostream& out, Next next) {
    bool more = true;
    ScriptedToolkit toolkit(
        [&](ScriptedToolkit& t) {
            while (more) {
                Command command;
                more = next(t, command);
                if (!more) break;
                out << command.line() << '\n';
                if (command.apply(t)) return true;
            }
            return false;
        },
        nullptr);
    try {
        sparvik::app::run_program(toolkit);
    } catch (const sparvik::frame::Stopped&) {
    }
}

void write_tour() {
    const std::vector<int> items = menu_items();
    std::size_t next_item = 0;
    std::deque<Command> plan;
    int planned_for = -1;
    write_session(std::cout, [&](ScriptedToolkit& t, Command& command) {
        const int window = open_calculator(t);
        if (window != 0 && window != planned_for) {
            planned_for = window;
            const auto& controls = t.window(window)->controls;
            auto read_all = [&](Kind kind) {
                for (int id : controls) {
                    if (t.control(id)->kind == kind) plan.push_back({"read", id});
                }
            };
            auto press = [&](std::string_view text) {
                if (const int id = button_named(t, window, text); id >= 0) plan.push_back({"press", id});
            };
            for (int id : controls) {
                if (t.control(id)->kind != Kind::Image) plan.push_back({"read", id});
            }
            // The first, second and last item of each list, read back each time.
            for (int list : controls_of(t, window, Kind::List)) {
                const int count = static_cast<int>(t.control(list)->items.size());
                for (int position : {1, count - 1, 0}) {
                    plan.push_back({"pick", list, std::to_string(position)});
                    plan.push_back({"read", list});
                    read_all(Kind::Field);
                }
            }
            press("Exempel");
            read_all(Kind::Field);
            press("Beräkna");
            press("Nollställ");
            read_all(Kind::Field);
            press("Beräkna");
            press("Stäng");
        }
        if (!plan.empty()) {
            command = plan.front();
            plan.pop_front();
            return true;
        }
        if (window == 0 && next_item < items.size()) {
            command = {"menu", items[next_item++]};
            return true;
        }
        if (window == 0 && next_item == items.size()) {
            ++next_item;
            command = {"close", 0};
            return true;
        }
        return false;
    });
}

class RandomSession {
public:
    explicit RandomSession(unsigned seed) : random_(seed), items_(menu_items()) {
        items_.push_back(1);  // not in the menu
    }

    bool next(const ScriptedToolkit& t, Command& command, int& budget) {
        const int window = open_calculator(t);
        if (budget <= 0) {
            // Close the calculator, then the program, so the exit shows too.
            if (budget < -2) return false;
            --budget;
            if (window != 0) {
                command = {"press", button_named(t, window, "Stäng")};
            } else {
                command = {"close", 0};
                budget = -3;
            }
            return true;
        }
        --budget;
        const int roll = below(100);
        if (window == 0) {
            if (roll < 4) {
                command = {"read", any_item() + 2};  // a control of no open window
            } else if (roll < 7) {
                command = {"press", any_item() + 4};
            } else {
                command = {"menu", any_item()};
            }
            return true;
        }
        const auto fields = controls_of(t, window, Kind::Field);
        const auto lists = controls_of(t, window, Kind::List);
        const auto buttons = controls_of(t, window, Kind::Button);
        const auto& all = t.window(window)->controls;
        if (roll < 3) {
            command = {"menu", any_item()};  // lost while a calculator is open
        } else if (roll < 6) {
            command = {"close", below(2) == 0 ? 0 : window};
        } else if (roll < 40 && !fields.empty()) {
            command = {"type", one_of(fields), number_text()};
        } else if (roll < 50 && !lists.empty()) {
            const int list = one_of(lists);
            command = {"pick", list, std::to_string(below(static_cast<int>(t.control(list)->items.size()) + 2) - 1)};
        } else if (roll < 62) {
            command = {"read", one_of(all)};
        } else {
            const int compute = button_named(t, window, "Beräkna");
            command = {"press", below(2) == 0 && compute >= 0 ? compute : one_of(buttons)};
        }
        return true;
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    int one_of(const std::vector<int>& ids) {
        return ids[static_cast<std::size_t>(below(static_cast<int>(ids.size())))];
    }
    int any_item() { return one_of(items_); }

    // Numbers a user might type, and text that only looks like one.
    std::string number_text() {
        static constexpr std::string_view odd[] = {
            "",      "0",  "-0",   "NaN",  "-Infinity", "+Infinity", "infinity", "1,5",    " 2",       "3 ",
            "\t7",   "x",  "1e",   "e5",   ".",         ".25",       "-.5",      "5.",     "1e39",     "-1e39",
            "1e-46", "+4", "0x10", "1..2", "½",         "٣",         "12 Ohm",   "3.4e38", "16777217", "-"};
        switch (below(4)) {
            case 0: return std::string(odd[below(static_cast<int>(std::size(odd)))]);
            case 1: return std::to_string(below(4001) - 2000);
            case 2: return std::string(static_cast<std::size_t>(1 + below(60)), static_cast<char>('1' + below(9)));
            default: {
                const double value =
                    std::uniform_real_distribution<double>(-1, 1)(random_) * std::pow(10.0, below(24) - 12);
                char text[40];
                return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
            }
        }
    }

    std::mt19937 random_;
    std::vector<int> items_;
};

void write_controls(int menu_item) {
    bool done = false;
    std::ostringstream session;  // only the listing is wanted
    write_session(session, [&](ScriptedToolkit& t, Command& command) {
        const int window = open_calculator(t);
        if (window == 0 && !done) {
            done = true;
            command = {"menu", menu_item};
            return true;
        }
        if (window != 0) {
            static constexpr const char* kinds[] = {"label", "field", "button", "list", "image"};
            for (int id : t.window(window)->controls) {
                const auto* control = t.control(id);
                std::cout << kinds[static_cast<int>(control->kind)] << ' ' << id << ' ' << control->text << '\n';
            }
        }
        return false;
    });
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "tour" && argc == 2) {
        write_tour();
    } else if (mode == "random" && argc == 4) {
        RandomSession session(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)));
        int budget = std::atoi(argv[3]);
        write_session(std::cout,
                      [&](ScriptedToolkit& t, Command& command) { return session.next(t, command, budget); });
    } else if (mode == "controls" && argc == 3) {
        write_controls(std::atoi(argv[2]));
    } else {
        std::cerr << "usage: sparvik-windows-sessions tour | random SEED COMMANDS | controls MENU\n";
        return 2;
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
