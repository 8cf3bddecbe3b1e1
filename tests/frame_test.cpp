// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator frame and the main window on the scripted toolkit.
#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "calculators/calculators.h"
#include "calculators/decibel/decibel_ids.h"
#include "calculators/inductance/inductance_ids.h"
#include "calculators/information/information_ids.h"
#include "calculators/power/power_ids.h"
#include "calculators/wire/wire_ids.h"
#include "frame/calculator.h"
#include "frame/scripted_toolkit.h"
#include "tests/replay_support.h"
#include "tests/window_support.h"

namespace {

using sparvik::frame::ScriptedToolkit;
using namespace sparvik::testing;
namespace db_dbm = sparvik::db_dbm;
namespace eff_joule = sparvik::eff_joule;
namespace eff_ohm = sparvik::eff_ohm;
namespace eff_topp = sparvik::eff_topp;
namespace ind_coil = sparvik::ind_coil;
namespace rescol = sparvik::rescol;
namespace wire_ohm = sparvik::wire_ohm;

// Every window title ends with this fixed text: 20 blanks, the program's line, 70 blanks and the
// version. The last test checks that app::title_suffix() gives the same text.
const std::string suffix =
    std::string(20, ' ') + "Brantholm - Skill through practice" + std::string(70, ' ') + "SPARVIK 0.44";

// Plays a scripted session and keeps only its output lines. Each line is one record, such as an
// open, read, closed or exit line.
std::vector<std::string> lines_of(std::string_view session) {
    return play(session).lines;
}

// Builds the record printed when a window opens. For example, open_line(0, "MAIN") gives {"open":
// 0, "title": "MAIN" followed by 30 blanks and the suffix}. Calculator windows are passed as
// "EFF_OHM()", because window_title adds "()" to the name.
std::string open_line(int window, std::string_view name) {
    return "{\"open\": " + std::to_string(window) + ", \"title\": \"" + std::string(name) + std::string(30, ' ') +
           suffix + "\"}";
}

// The feed records the menu, the logo control and its picture, checks them, then asks for the main
// window's close. A non-null logo means the checks have already run, so any later call feeds
// nothing.
TEST(MainWindow, StartsWithTitleLogoAndTheWholeMenu) {
    std::vector<std::pair<std::string, std::vector<std::pair<int, std::string>>>> menu;
    const ScriptedToolkit::Control* logo = nullptr;
    const sparvik::frame::Picture* picture = nullptr;
    ScriptedToolkit toolkit([&](ScriptedToolkit& t) {
        if (logo != nullptr) return false;
        for (const auto& title : t.menu()) menu.emplace_back(title.text, title.items);
        // Control 6 is the logo image and picture 5 its bitmap; the check on logo->picture ties
        // the two together.
        logo = t.control(6);
        picture = t.picture(5);
        EXPECT_EQ(t.window(0)->title, "MAIN" + std::string(30, ' ') + suffix);
        EXPECT_EQ(logo->rect, (sparvik::frame::Rect{0, 0, 800, 600}));
        EXPECT_EQ(logo->picture, 5);
        if (picture == nullptr) {
            ADD_FAILURE() << "no logo picture";
            return false;
        }
        EXPECT_EQ(picture->width, 800);
        EXPECT_EQ(picture->height, 600);
        // Four bytes per pixel: 800 * 600 * 4 = 1,920,000 bytes.
        EXPECT_EQ(picture->rgba.size(), 800U * 600U * 4U);
        return t.click_close(0);
    });
    // The main window's close request ends the program with status 0.
    EXPECT_EQ(sparvik::app::run_program(toolkit), 0);

    // The eleven menu titles, in the order the menu must show them.
    const std::vector<std::string> titles = {"Frekvens",   "Effekt",          "Antenn",     "Impendans",
                                             "Reaktans",   "Induktans",       "Kapacitans", "Decibel",
                                             "Tråd/Kabel", "Serie/Parallell", "Information"};
    ASSERT_EQ(menu.size(), titles.size());
    std::vector<int> items;
    for (std::size_t i = 0; i < menu.size(); ++i) {
        EXPECT_EQ(menu[i].first, titles[i]);
        // Flattens the item ids of all menus into one list, in menu order.
        for (const auto& item : menu[i].second) items.push_back(item.first);
    }
    // There are 33 item ids. The ids 216, 98 and 203 each appear twice because the same calculator
    // can be reached from two menus.
    const std::vector<int> expected = {24,  39,  48,  59,  72,  87,  98,  109, 120, 131, 142,
                                       153, 164, 177, 192, 203, 216, 229, 248, 216, 98,  203,
                                       285, 296, 309, 322, 261, 272, 335, 348, 359, 376, 386};
    EXPECT_EQ(items, expected);
    // menu[9] is "Serie/Parallell", and its third item must carry this exact text.
    EXPECT_EQ(menu[9].second[2].second, "Parallell R & L - Serie C");
    EXPECT_TRUE(toolkit.open_windows().empty()) << "everything is released at the end";
}

TEST(MainWindow, EndsOnlyOnItsOwnCloseRequest) {
    using namespace sparvik::eff_ohm;
    // Once the main close is handled the session ends, so the menu line after it opens nothing.
    // The output is only the main window's open line and exit 0.
    EXPECT_EQ(lines_of(line::close(0) + line::menu(menu_item)),
              (std::vector<std::string>{open_line(0, "MAIN"), "{\"exit\": 0}"}));
    // No exit line: the session ran out while the program still waited.
    EXPECT_EQ(lines_of(line::press(6) + line::close(1)).size(), 1U);
}

TEST(CalculatorWindow, CloseBoxDoesNothingAndOnlyStangCloses) {
    using namespace sparvik::eff_ohm;
    // The close box leaves the window open, so the first read still gets "0". After Stäng the
    // window and its fields are gone, so the second read prints nothing.
    const auto lines = lines_of(line::menu(menu_item) + line::close(window) + line::read(voltage) +
                                line::press(close_button) + line::read(voltage));
    EXPECT_EQ(lines, (std::vector<std::string>{open_line(0, "MAIN"), open_line(window, "EFF_OHM()"),
                                               "{\"read\": 63, \"text\": \"0\"}", "{\"closed\": 60}"}));
}

TEST(CalculatorWindow, MainCloseBoxWhileOpenIsNotRemembered) {
    // While a calculator is open, the main close request is dropped, not kept for later. The
    // program goes on to open the next calculator and exits only at the final close(0).
    const auto lines =
        lines_of(line::menu(eff_ohm::menu_item) + line::close(0) + line::press(eff_ohm::close_button) +
                 line::menu(eff_joule::menu_item) + line::press(eff_joule::close_button) + line::close(0));
    EXPECT_EQ(lines, (std::vector<std::string>{open_line(0, "MAIN"), open_line(eff_ohm::window, "EFF_OHM()"),
                                               "{\"closed\": 60}", open_line(eff_joule::window, "EFF_JOULE()"),
                                               "{\"closed\": 73}", "{\"exit\": 0}"}));
}

TEST(CalculatorWindow, MenuItemWhileOpenIsLostThenAndLater) {
    // The joule and topp menu choices arrive while the ohm window is open. They are lost rather
    // than queued, so after Stäng no other window opens.
    const auto lines = lines_of(line::menu(eff_ohm::menu_item) + line::menu(eff_joule::menu_item) +
                                line::menu(eff_topp::menu_item) + line::press(eff_ohm::close_button) + line::close(0));
    EXPECT_EQ(lines, (std::vector<std::string>{open_line(0, "MAIN"), open_line(eff_ohm::window, "EFF_OHM()"),
                                               "{\"closed\": 60}", "{\"exit\": 0}"}));
}

TEST(CalculatorWindow, RefillsFieldsByRecreationInTheirPlace) {
    using namespace sparvik::eff_ohm;
    ScriptedToolkit toolkit;
    std::vector<int> before;
    // Counts the feed calls, and each value selects the next scripted step.
    int step = 0;
    toolkit.set_feed([&](ScriptedToolkit& t) {
        switch (step++) {
            case 0: return t.choose_menu(menu_item);
            case 1:
                // Keeps the window's control ids in creation order, to compare with the order
                // after "Exempel" re-creates the fields.
                before = t.window(window)->controls;
                EXPECT_EQ(before.size(), 11U);
                EXPECT_EQ(t.control(close_button)->rect, (sparvik::frame::Rect{120, 290, 100, 20}));
                EXPECT_EQ(t.control(close_button)->text, "Stäng");
                // This typed text must be replaced when the example refills the field.
                return t.type(voltage, "99 typed");
            case 2: return t.press(example_button);
            case 3:
                // The example fills voltage 12, resistance 0 and current 2.
                EXPECT_EQ(t.control(voltage)->text, "12");
                EXPECT_EQ(t.control(resistance)->text, "0");
                EXPECT_EQ(t.control(current)->text, "2");
                EXPECT_EQ(t.window(window)->controls, before) << "creation order survives re-creation";
                EXPECT_EQ(t.control(voltage)->rect, (sparvik::frame::Rect{220, 80, 50, 20}));
                return t.type(resistance, "7");
            // Reset must return all three fields to "0".
            case 4: return t.press(reset_button);
            case 5:
                for (int field : {voltage, resistance, current}) EXPECT_EQ(t.control(field)->text, "0");
                return t.press(close_button);
            default: return t.click_close(0);
        }
    });
    EXPECT_EQ(sparvik::app::run_program(toolkit), 0);
    // Cases 0 to 5 plus one default call make seven calls. The program asked for nothing more
    // after the main close.
    EXPECT_EQ(step, 7);
}

TEST(CalculatorWindow, ComputingNeverChangesAField) {
    using namespace sparvik::eff_joule;
    // Typing "1,5" and "abc" and then computing must leave each field's text exactly as typed, and
    // the untouched current stays "0".
    const auto lines =
        lines_of(line::menu(menu_item) + line::type(power, "1,5") + line::type(voltage, "abc") +
                 line::press(compute_button) + line::read(power) + line::read(voltage) + line::read(current));
    // Only the last three lines, which are the reads, are compared.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"{\"read\": 76, \"text\": \"1,5\"}", "{\"read\": 78, \"text\": \"abc\"}",
                                        "{\"read\": 80, \"text\": \"0\"}"}));
}

TEST(CalculatorWindow, ClosingDropsItsQueuedEvents) {
    // Drives the toolkit directly, without the program, to see which queued events survive a
    // window closing.
    ScriptedToolkit toolkit;
    toolkit.open_window(0, "MAIN", "");
    toolkit.open_window(7, "X", "");
    toolkit.add_button(8, {0, 0, 10, 10}, "B");
    // This queues three events: a press in window 7, the close of window 7 and the close of window
    // 0.
    ASSERT_TRUE(toolkit.press(8));
    ASSERT_TRUE(toolkit.click_close(7));
    ASSERT_TRUE(toolkit.click_close(0));
    // Closing window 7 drops both of its queued events, leaving only the main window's close
    // request.
    toolkit.close_window(7);
    ASSERT_EQ(toolkit.queued(), 1U);
    EXPECT_EQ(toolkit.wait_event().window, 0);
    // The button belonged to the closed window, so pressing it is refused.
    EXPECT_FALSE(toolkit.press(8)) << "its controls are gone";
}

TEST(CalculatorWindow, TitleIsNameThirtyBlanksAndSuffix) {
    // window_title adds "()" to the name, then 30 blanks, then the given suffix.
    EXPECT_EQ(sparvik::frame::window_title("EFF_OHM", "S"), "EFF_OHM()" + std::string(30, ' ') + "S");
    EXPECT_EQ(sparvik::app::title_suffix(), suffix);
}

}  // namespace

namespace {

// A screen reader must be able to say what each field and list is for, also
// after "Exempel" has re-created the fields.
TEST(CalculatorWindow, EveryFieldAndListHasAnAccessibleName) {
    // Counts fields and lists checked across all windows, so the test fails if only a few windows
    // are reached.
    int named = 0;
    for (const int item : every_menu_item()) {
        ScriptedToolkit toolkit;
        int step = 0;
        toolkit.set_feed([&](ScriptedToolkit& t) {
            // The first call opens the window. Its id is the menu item id plus one.
            if (step++ == 0) return t.choose_menu(item);
            int example = -1;
            for (int id : t.window(item + 1)->controls) {
                const auto* c = t.control(id);
                // rfind with position 0 matches only at the start, so this is a prefix test.
                if (c->kind == ScriptedToolkit::ControlKind::Button && c->text.rfind("Exempel", 0) == 0) example = id;
                if (c->kind == ScriptedToolkit::ControlKind::Field || c->kind == ScriptedToolkit::ControlKind::List) {
                    EXPECT_FALSE(c->accessible_name.empty()) << "control " << id;
                    ++named;
                }
            }
            // The second call presses "Exempel", so the third call checks the re-created fields
            // again and then feeds nothing. An end by Stopped is expected here.
            return step == 2 && example >= 0 && t.press(example);
        });
        try {
            sparvik::app::run_program(toolkit);
        } catch (const sparvik::frame::Stopped&) {
        }
    }
    EXPECT_GT(named, 100);
}

}  // namespace

namespace {

// Where two groups have rows of the same name, a list's name says its group;
// a field's side note is read as its description; a colour picture by its
// colour.
TEST(CalculatorWindow, ScreenReadersTellGroupsNotesAndColours) {
    // One expected reading: the reader name, the id of the label control (-1 when there is none)
    // and the side-note description.
    struct Named {
        int id;
        std::string name;
        int label;
        std::string description;
    };
    const std::string three = "Motstånd med 3 färgränder + tolerans, ";
    const std::string four = "Motstånd med 4 färgränder + tolerans, ";
    // A window to check: the procedure that builds it, its Stäng button and the readings it must
    // give.
    struct Window {
        void (*procedure)(sparvik::frame::Shell&);
        int close;
        std::vector<Named> named;
    };
    const std::vector<Window> windows = {
        {sparvik::RESCOL,
         rescol::close_button,
         {{rescol::three_first, three + "Första randen", rescol::three_first_label, ""},
          {rescol::three_multiplier, three + "Tredje randen", rescol::three_multiplier_label, ""},
          {rescol::four_first, four + "Första randen", rescol::four_first_label, ""},
          {rescol::four_multiplier, four + "Fjärde randen", rescol::four_multiplier_label, ""}}},
        {sparvik::WIRE_OHM,
         wire_ohm::close_button,
         {{wire_ohm::material_list, "Material", wire_ohm::material_label, ""},
          {wire_ohm::diameter, "Diameter i mm", wire_ohm::diameter_label, ""}}},
        {sparvik::IND_COIL,
         ind_coil::close_button,
         {{ind_coil::diameter, "Diameter i mm", ind_coil::diameter_label, "(Måste vara ifylld)"},
          {ind_coil::turns, "Antal varv", ind_coil::turns_label, "Antingen varv"},
          {ind_coil::inductance, "Antal uH", ind_coil::inductance_label, "eller uH"}}},
        // A list without a label is read by its first item.
        {sparvik::DB_DBM,
         db_dbm::close_button,
         {{db_dbm::s_meter, "S-värden dBm", -1, ""}, {db_dbm::dbm, "Ange dBm", db_dbm::dbm_label, ""}}},
    };
    for (const Window& window : windows) {
        // Each window is checked through look_at with its own procedure and Stäng id. Every listed
        // control must exist and match in name, label and description.
        look_at(window.procedure, window.close, [&](const ScriptedToolkit& t) {
            for (const Named& n : window.named) {
                const auto* c = t.control(n.id);
                ASSERT_NE(c, nullptr) << n.id;
                EXPECT_EQ(c->accessible_name, n.name) << n.id;
                EXPECT_EQ(c->label, n.label) << n.id;
                EXPECT_EQ(c->accessible_description, n.description) << n.id;
            }
        });
    }
    look_at(sparvik::RESCOL, rescol::close_button, [](const ScriptedToolkit& t) {
        std::vector<std::string> names;
        // The fourth multiplier list's twelve items must be named by their colour, in this order.
        for (const auto& item : t.control(rescol::four_multiplier)->items) names.push_back(item.accessible_name);
        EXPECT_EQ(names, (std::vector<std::string>{"svart", "brun", "röd", "orange", "gul", "grön", "blå", "violett",
                                                   "grå", "vit", "silver", "guld"}));
        using Role = ScriptedToolkit::LabelRole;
        // The instructions are read as a description, the two group titles as headings, and a
        // row's label gets no role.
        EXPECT_EQ(t.control(rescol::instructions)->role, Role::Description);
        EXPECT_EQ(t.control(rescol::three_heading)->role, Role::Heading);
        EXPECT_EQ(t.control(rescol::four_heading)->role, Role::Heading);
        EXPECT_EQ(t.control(rescol::three_first_label)->role, std::nullopt) << "a row's label is no heading";
    });
}

}  // namespace
