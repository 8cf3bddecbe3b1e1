// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded random sessions over every menu item on the scripted toolkit,
// checking the frame's promises after every step.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/program.h"
#include "frame/scripted_toolkit.h"

namespace {

using sparvik::frame::ScriptedToolkit;
using Kind = ScriptedToolkit::ControlKind;

// Drives the program with one seeded random action per feed call and, as the toolkit's observer,
// checks each window opening and each box against the action just given, which is kept in last_.
class Session : public ScriptedToolkit::Observer {
public:
    explicit Session(unsigned seed) : random_(seed) {
        for (const auto& title : sparvik::app::menu()) {
            // Duplicates are kept, so an item listed under two titles is drawn twice as often.
            for (const auto& item : title.items) items_.push_back(item.id);
        }
        items_.push_back(1);  // not in the table
    }

    // Plays until `budget` commands have been given, starting the program
    // again whenever it ends.
    void play(int budget) {
        budget_ = budget;
        while (given_ < budget_) {
            // Each run gets a fresh toolkit whose feed is step, and toolkit_ points at it so box()
            // can look at the open windows.
            ScriptedToolkit toolkit([this](ScriptedToolkit& t) { return step(t); }, this);
            toolkit_ = &toolkit;
            try {
                EXPECT_EQ(sparvik::app::run_program(toolkit), 0);
                // The program returning by itself is only right when its last action was the main
                // window's close request while no calculator was open.
                EXPECT_TRUE(last_.close_main_while_idle) << "ended without the main window's close request";
            } catch (const sparvik::frame::Stopped&) {
            }
            toolkit_ = nullptr;
            // Cleared so the next run's first check_after does not judge the previous run's final
            // action.
            last_ = {};
            ++runs_;
        }
    }

    int runs() const { return runs_; }
    int boxes() const { return boxes_; }
    std::size_t windows_seen() const { return opened_.size(); }

    // Window 0 is the main window. Any other window must follow a menu choice made with no
    // calculator open, and the window identifier is one above the item's: item 59 opens window 60.
    void opened(int window, const std::string&) override {
        if (window == 0) return;
        opened_[window]++;
        EXPECT_TRUE(last_.menu_while_idle && last_.id + 1 == window)
            << "window " << window << " opened by something else than its menu item";
    }

    // A box counts only when the last action pressed a button while a calculator was open, and
    // that calculator is still the open one.
    void box(const std::string& title, const std::string&) override {
        ++boxes_;
        EXPECT_TRUE(last_.press && last_.window == open_calculator(*toolkit_) && last_.window > 0)
            << "box \"" << title << "\" not from a press in the open calculator";
    }

private:
    struct Action {
        bool menu_while_idle = false;
        bool close_main_while_idle = false;
        bool close_calculator = false;
        bool press = false;
        int id = 0;
        int window = -1;
    };

    // Returns the first open window other than the main one, or 0 when only the main window is
    // open.
    static int open_calculator(const ScriptedToolkit& t) {
        for (int window : t.open_windows()) {
            if (window != 0) return window;
        }
        return 0;
    }

    // Returns an empty list when `window` is not open. With window 0, the main window's own
    // controls are searched.
    std::vector<int> controls_of(const ScriptedToolkit& t, int window, Kind kind) const {
        std::vector<int> ids;
        if (const auto* w = t.window(window)) {
            for (int id : w->controls) {
                if (t.control(id)->kind == kind) ids.push_back(id);
            }
        }
        return ids;
    }

    std::map<int, std::string> fields(const ScriptedToolkit& t, int window) const {
        std::map<int, std::string> texts;
        for (int id : controls_of(t, window, Kind::Field)) texts[id] = t.control(id)->text;
        return texts;
    }

    // Draws uniformly from 0 to below - 1, so below must be at least 1.
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

    // Each of the four cases is drawn one time in four. Case 1 gives integers from -1000 to 999.
    // Case 2 gives 0 to 399 copies of one digit, so an empty text is possible. The default case
    // gives a value in (-10, 10) times 10 to a power from -45 to 44.
    std::string number_text() {
        static const char* const specials[] = {"0", "-0",   "NaN",   "nan", "+Infinity", "-INFINITY",   "Infinity",
                                               "",  " ",    "1,5",   "abc", "1e",        "--3",         "\t7",
                                               ".", "-.5",  "1e400", "$ff", "%101",      "1.2.3",       "0x1A",
                                               "٣", "12 V", "+7",    "5.",  "1e-50",     "3.4028236e38"};
        switch (pick(4)) {
            case 0: return specials[pick(std::size(specials))];
            case 1: return std::to_string(pick(2000) - 1000);
            case 2: return std::string(static_cast<std::size_t>(pick(400)), static_cast<char>('0' + pick(10)));
            default: {
                const double mantissa = std::uniform_real_distribution<double>(-10, 10)(random_);
                char text[64];
                // Without a format, to_chars writes the shortest text that reads back as the same
                // double.
                const auto end = std::to_chars(text, text + sizeof text, mantissa * std::pow(10.0, pick(90) - 45)).ptr;
                return std::string(text, end);
            }
        }
    }

    // check_after first judges the previous action. The thresholds are cumulative. With a
    // calculator open, choices 0–2 choose a menu item and 3–7 close a window. Then 8–57 type into
    // a field, 58–67 pick in a list, and the rest press a button. A refused action is redrawn
    // through a recursive call, which increments given_ again, so retries count against the
    // budget.
    bool step(ScriptedToolkit& t) {
        check_after(t);
        if (given_ >= budget_) return false;
        ++given_;

        const int calculator = open_calculator(t);
        last_ = {};
        last_.window = calculator;
        const int choice = pick(100);
        // With no calculator open, calculator is 0, so the field, list and button searches below
        // look at the main window.
        const int menu_share = calculator == 0 ? 60 : 3;
        // Ending the program is rare: each new start decodes the logo again.
        const int close_share = calculator == 0 ? 1 : 5;
        if (choice < menu_share) {
            // The draw includes identifier 1, which no menu item has.
            last_.id = items_[static_cast<std::size_t>(pick(static_cast<int>(items_.size())))];
            last_.menu_while_idle = calculator == 0;
            return t.choose_menu(last_.id) || step(t);
        }
        if (choice < menu_share + close_share) {
            // With no calculator open, both halves close window 0.
            const int window = pick(2) == 0 ? 0 : calculator;
            last_.close_main_while_idle = window == 0 && calculator == 0;
            // A calculator's close box must leave it open; check_after checks that the window
            // still exists.
            last_.close_calculator = window != 0;
            return t.click_close(window) || step(t);
        }
        const auto typed = controls_of(t, calculator, Kind::Field);
        const auto buttons = controls_of(t, calculator, Kind::Button);
        const auto lists = controls_of(t, calculator, Kind::List);
        if (choice < menu_share + 55 && !typed.empty()) {
            return t.type(typed[static_cast<std::size_t>(pick(static_cast<int>(typed.size())))], number_text());
        }
        if (choice < menu_share + 65 && !lists.empty()) {
            const int list = lists[static_cast<std::size_t>(pick(static_cast<int>(lists.size())))];
            // Positions run from -1 to the item count: with 3 items, -1 to 3, so one step past
            // each end is tried too.
            return t.pick(list, pick(static_cast<int>(t.control(list)->items.size()) + 2) - 1) || step(t);
        }
        if (!buttons.empty()) {
            const int button = buttons[static_cast<std::size_t>(pick(static_cast<int>(buttons.size())))];
            const std::string& text = t.control(button)->text;
            // Three in four draws of "Stäng" are dropped and redrawn.
            if (text == "Stäng" && pick(4) != 0) return step(t);  // keep windows open a while
            last_.press = true;
            last_.id = button;
            // A prefix test. The field texts are saved so that check_after can require the press
            // to leave every field unchanged.
            if (text.rfind("Beräkna", 0) == 0) before_compute_ = fields(t, calculator);
            return t.press(button);
        }
        // No field, list or button applies, so draw again.
        return step(t);
    }

    // What must hold once the program has taken the last action.
    void check_after(const ScriptedToolkit& t) {
        // A further feed call means the program went on running, so a main-window close given
        // while idle failed to end it.
        EXPECT_FALSE(last_.close_main_while_idle) << "the main window's close request did not end the program";
        if (last_.close_calculator) {
            EXPECT_NE(t.window(last_.window), nullptr) << "a close box closed a calculator";
        }
        const auto windows = t.open_windows();
        // Only the main window and at most one calculator may be open, with the main window first.
        EXPECT_LE(windows.size(), 2U) << "more than one calculator open";
        EXPECT_TRUE(!windows.empty() && windows.front() == 0) << "the main window is gone";
        if (before_compute_) {
            // last_.window is the calculator in which "Beräkna" was pressed.
            EXPECT_EQ(fields(t, last_.window), *before_compute_) << "\"Beräkna\" changed a field";
            before_compute_.reset();
        }
    }

    std::mt19937 random_;
    std::vector<int> items_;
    ScriptedToolkit* toolkit_ = nullptr;
    Action last_;
    std::optional<std::map<int, std::string>> before_compute_;
    // Counts openings per window identifier; its size is recorded as "windows".
    std::map<int, int> opened_;
    int budget_ = 0;
    // Kept across runs, so the budget spans every restart of the program.
    int given_ = 0;
    int runs_ = 0;
    int boxes_ = 0;
};

TEST(RandomSessions, KeepTheFramesPromisesOverEveryCalculator) {
    Session session(20261211);
    session.play(100'000);
    EXPECT_GT(session.runs(), 1) << "the program never ended by its close box";
    // Over a million-step budget of mixed actions, at least 1001 boxes must have come from
    // presses.
    EXPECT_GT(session.boxes(), 1000);
    RecordProperty("windows", static_cast<int>(session.windows_seen()));
}

}  // namespace
