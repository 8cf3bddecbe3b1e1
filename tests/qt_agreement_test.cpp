// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program, opened from its menu item in the real Qt
// program, against the same window on the scripted toolkit: the controls,
// and the result boxes of one session of examples, computations and picks.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

#include "frame/scripted_toolkit.h"
#include "tests/qt_support.h"
#include "tests/replay_support.h"
#include "tests/window_support.h"

namespace {

using sparvik::frame::ScriptedToolkit;
using namespace sparvik::testing;
using Kind = ScriptedToolkit::ControlKind;

// One step of a session: either pick entry `position` in list `id`, or press button `id`.
struct Action {
    bool pick = false;
    int id = 0;
    int position = 0;
};

// A window as the scripted toolkit shows it, the session played on it and
// the boxes that session gives.
struct Expected {
    // The menu item id that opens the window.
    int menu = 0;
    // The window id, which is the menu item id plus one.
    int window = 0;
    std::string title;
    std::vector<std::pair<int, ScriptedToolkit::Control>> controls;  // creation order
    // Fonts keyed by control id, kept only for controls that have a font.
    std::map<int, ScriptedToolkit::LoadedFont> fonts;
    std::vector<Action> actions;
    // The id of the "Stäng" button.
    int close = 0;
    std::vector<Box> boxes;
};

bool starts_with(const std::string& text, const char* prefix) {
    // rfind from position 0 matches only at the start, so this is a prefix test.
    return text.rfind(prefix, 0) == 0;
}

// Every example, every computation, a pick in every list, then every
// computation again.
std::vector<Action> session_for(const Expected& e) {
    // Collects the three kinds of action in the window's creation order.
    std::vector<Action> examples, computations, picks;
    for (const auto& [id, c] : e.controls) {
        if (c.kind == Kind::Button && starts_with(c.text, "Exempel")) examples.push_back({false, id});
        if (c.kind == Kind::Button && starts_with(c.text, "Beräkna")) computations.push_back({false, id});
        // Picks the third item, or the last one when the list has fewer than three; a one-item
        // list picks 0.
        if (c.kind == Kind::List) picks.push_back({true, id, std::min(2, static_cast<int>(c.items.size()) - 1)});
    }
    std::vector<Action> all = examples;
    all.insert(all.end(), computations.begin(), computations.end());
    all.insert(all.end(), picks.begin(), picks.end());
    // Computations run a second time only after some list was picked, so their results reflect the
    // picks.
    if (!picks.empty()) all.insert(all.end(), computations.begin(), computations.end());
    return all;
}

// The real box shows a lone carriage return as a line break.
std::string as_lines(std::string text) {
    // "\r\n" becomes "\n", and a lone "\r" also becomes "\n". For example, "a\r\nb\rc" becomes
    // "a\nb\nc".
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i] == '\r' ? '\n' : text[i];
    }
    return out;
}

// Keeps every result box the scripted toolkit reports, in order, with its text in the form the
// real box shows.
class Recorder : public ScriptedToolkit::Observer {
public:
    std::vector<Box> boxes;
    void box(const std::string& title, const std::string& text) override { boxes.push_back({title, as_lines(text)}); }
};

Expected scripted(int menu) {
    Expected e;
    e.menu = menu;
    e.window = menu + 1;
    Recorder recorder;
    std::size_t next = 0;
    int step = 0;
    ScriptedToolkit toolkit(
        [&](ScriptedToolkit& t) {
            // The first feed call opens the window from its menu item.
            if (step++ == 0) return t.choose_menu(menu);
            // On the second call the window is read, its controls and fonts are copied, and the
            // session is built. The same call then plays the first action.
            if (step == 2) {
                const auto* window = t.window(e.window);
                if (window == nullptr) return false;
                e.title = window->title;
                for (int id : window->controls) {
                    e.controls.emplace_back(id, *t.control(id));
                    // The close button is found by its text, not by a fixed id.
                    if (t.control(id)->text == "Stäng") e.close = id;
                    const int font = t.control(id)->font;
                    if (font >= 0) e.fonts[id] = *t.font(font);
                }
                e.actions = session_for(e);
            }
            if (next < e.actions.size()) {
                const Action& a = e.actions[next++];
                return a.pick ? t.pick(a.id, a.position) : t.press(a.id);
            }
            // The feed runs dry once the actions are done, and the run ends by Stopped.
            return false;
        },
        &recorder);
    try {
        sparvik::app::run_program(toolkit);
    } catch (const sparvik::frame::Stopped&) {
    }
    e.boxes = recorder.boxes;
    return e;
}

std::string shown_text(QWidget* widget) {
    // Fields, buttons and labels give their text; lists and images give an empty text.
    if (auto* field = qobject_cast<QLineEdit*>(widget)) return field->text().toStdString();
    if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
    return {};
}

// What a screen reader gets through Qt's accessibility interface.
std::string heard(QObject* object, QAccessible::Text text = QAccessible::Name) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    // An object without an accessible interface is heard as empty.
    return face == nullptr ? std::string() : face->text(text).toStdString();
}

QObject* labelled_by(QWidget* widget) {
    // Returns the first object related to the widget as its label, or null when it has none.
    for (const auto& [other, relation] : QAccessible::queryAccessibleInterface(widget)->relations(QAccessible::Label)) {
        return other->object();
    }
    return nullptr;
}

// Fields by their name and side note; lists by the label related to them
// (Linux names a closed list by its current item) and their items by name,
// the colour pictures by their colours.
void compare_reader_names(QtToolkit& toolkit, const Expected& e) {
    for (const auto& [id, c] : e.controls) {
        QWidget* widget = toolkit.control_widget(id);
        if (c.kind == Kind::Field) {
            EXPECT_EQ(heard(widget), c.accessible_name) << id;
            EXPECT_EQ(heard(widget, QAccessible::Description), c.accessible_description) << id;
        }
        if (c.kind != Kind::List) continue;
        // A label id of zero or more means the list's name comes from that label control.
        if (c.label >= 0) {
            QObject* label = labelled_by(widget);
            EXPECT_EQ(label, toolkit.control_widget(c.label)) << id;
            EXPECT_EQ(heard(label), c.accessible_name) << id;
        } else {
            // Without a label, Linux names it by its current item.
            EXPECT_EQ(widget->accessibleName().toStdString(), c.accessible_name) << id;
        }
        // The first child of the list's interface holds its items.
        QAccessibleInterface* items = QAccessible::queryAccessibleInterface(widget)->child(0);
        ASSERT_NE(items, nullptr) << id;
        ASSERT_EQ(static_cast<std::size_t>(items->childCount()), c.items.size()) << id;
        for (int i = 0; i < items->childCount(); ++i) {
            EXPECT_EQ(items->child(i)->text(QAccessible::Name).toStdString(),
                      c.items[static_cast<std::size_t>(i)].accessible_name)
                << id;
        }
    }
}

void compare_controls(QtToolkit& toolkit, const Expected& e) {
    QWidget* window = toolkit.window_widget(e.window);
    EXPECT_EQ(window->windowTitle().toStdString(), e.title);
    // Every calculator window must be 800 by 600.
    EXPECT_EQ(window->size(), QSize(800, 600));
    QWidget* client = nullptr;
    for (const auto& [id, c] : e.controls) {
        QWidget* widget = toolkit.control_widget(id);
        if (widget == nullptr) {
            ADD_FAILURE() << e.title << ": control " << id << " missing";
            continue;
        }
        // Keeps the parent of the controls, to count its children after the loop.
        client = widget->parentWidget();
        EXPECT_EQ(widget->geometry(), QRect(c.rect.x, c.rect.y, c.rect.width, c.rect.height)) << id;
        switch (c.kind) {
            case Kind::Label: EXPECT_TRUE(qobject_cast<QLabel*>(widget)) << id; break;
            case Kind::Field: EXPECT_TRUE(qobject_cast<QLineEdit*>(widget)) << id; break;
            case Kind::Button: EXPECT_TRUE(qobject_cast<QPushButton*>(widget)) << id; break;
            case Kind::List: EXPECT_TRUE(qobject_cast<QComboBox*>(widget)) << id; break;
            // Images have no widget type to check.
            case Kind::Image: break;
        }
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            ASSERT_EQ(static_cast<std::size_t>(list->count()), c.items.size()) << id;
            for (int i = 0; i < list->count(); ++i) {
                EXPECT_EQ(list->itemText(i).toStdString(), c.items[static_cast<std::size_t>(i)].text) << id;
                // An item has an icon exactly when its picture index is zero or more.
                EXPECT_EQ(list->itemIcon(i).isNull(), c.items[static_cast<std::size_t>(i)].picture < 0) << id;
            }
            EXPECT_EQ(list->currentIndex(), c.selected) << id;
            EXPECT_FALSE(list->isEditable()) << id;
        } else if (c.kind == Kind::Label) {
            // A label shows the whole lines of its text that fit.
            const std::string shown = shown_text(widget);
            // A label may show fewer lines than its text, but it must show something when the text
            // is not empty.
            EXPECT_FALSE(shown.empty() && !c.text.empty()) << id;
            EXPECT_EQ(c.text.substr(0, shown.size()), shown) << id;
        } else {
            EXPECT_EQ(shown_text(widget), c.text) << id;
        }
        if (const auto font = e.fonts.find(id); font != e.fonts.end()) {
            EXPECT_EQ(widget->font().pointSize(), font->second.points) << id;
            EXPECT_EQ(widget->font().bold(), font->second.bold) << id;
        }
        if (c.colour) {
            // The table's colour, unless a dark palette would make it unreadable.
            const QColor colour = widget->palette().color(QPalette::WindowText);
            const QColor face = window->palette().color(QPalette::Button);
            // The colour is stored as 0x00BBGGRR: the low byte is red, the next is green and the
            // third is blue. For example, 0x0000FF is pure red.
            const QColor wanted(static_cast<int>(*c.colour & 0xFFU), static_cast<int>(*c.colour >> 8U & 0xFFU),
                                static_cast<int>(*c.colour >> 16U & 0xFFU));
            // The wanted colour is required only if it reaches a contrast of 4.5 against the
            // button face. Otherwise any colour that reaches that contrast passes.
            if (contrast(wanted, face) >= 4.5) {
                EXPECT_EQ(colour, wanted) << id;
            } else {
                EXPECT_GE(contrast(colour, face), 4.5) << id;
            }
        }
    }
    // Nothing shown that the table does not hold.
    if (client != nullptr) {
        // The client must hold no direct child beyond the listed controls.
        EXPECT_EQ(client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(),
                  static_cast<qsizetype>(e.controls.size()))
            << e.title;
    }
}

TEST(RealWindows, EveryWindowAgreesWithTheScriptedToolkit) {
    std::vector<Expected> windows;
    for (const int item : every_menu_item()) windows.push_back(scripted(item));
    // Thirty windows, one for each item from every_menu_item.
    ASSERT_EQ(windows.size(), 30U);

    QtToolkit toolkit;
    // The result boxes the real program shows, one list per window.
    std::vector<std::vector<Box>> shown(windows.size());
    std::size_t current = 0;
    // Per window the stages run in order: open it from the menu, compare it, play its actions,
    // wait until no box appears, try its close box, press Stäng, and wait until it is gone.
    enum class Stage { Open, Compare, Act, Settle, CloseBox, Gone } stage = Stage::Open;
    std::size_t action = 0;
    // Counts steps that passed without a result box.
    int quiet = 0;
    // The step returns true only when the last window is done or a close box has wrongly closed a
    // window.
    Driver driver({[&] {
        // A visible box is recorded and dismissed with Ok before anything else. Resetting quiet
        // makes Settle wait again.
        if (QMessageBox* box = result_box(); box != nullptr && box->isVisible()) {
            shown[current].push_back({box->windowTitle().toStdString(), box->text().toStdString()});
            box->button(QMessageBox::Ok)->click();
            quiet = 0;
            return false;
        }
        const Expected& e = windows[current];
        QWidget* window = toolkit.window_widget(e.window);
        switch (stage) {
            case Stage::Open:
                if (toolkit.window_widget(0) == nullptr) return false;
                // The menu action is triggered through later rather than inside this step.
                later([&toolkit, menu = e.menu] { toolkit.menu_action(menu)->trigger(); });
                stage = Stage::Compare;
                return false;
            case Stage::Compare:
                if (window == nullptr || !window->isVisible()) return false;
                compare_controls(toolkit, e);
                compare_reader_names(toolkit, e);
                stage = Stage::Act;
                action = 0;
                return false;
            case Stage::Act:
                if (action == e.actions.size()) {
                    stage = Stage::Settle;
                    quiet = 0;
                    return false;
                }
                // setCurrentIndex alone does not emit activated, so the signal is sent by hand, as
                // a user pick would send it.
                if (const Action& a = e.actions[action++]; a.pick) {
                    auto* list = control<QComboBox>(toolkit, a.id);
                    list->setCurrentIndex(a.position);
                    emit list->activated(a.position);
                } else {
                    QTest::mouseClick(control<QPushButton>(toolkit, a.id), Qt::LeftButton);
                }
                return false;
            case Stage::Settle:
                // Compares only after three steps in a row with no result box.
                if (++quiet < 3) return false;
                compare_reader_names(toolkit, e);  // the same after every pick and refill
                window->close();                   // the close box only asks
                stage = Stage::CloseBox;
                return false;
            case Stage::CloseBox:
                // The window must have survived its close box; if not, the run stops here.
                EXPECT_NE(window, nullptr) << e.title << " closed by its close box";
                if (window == nullptr) return true;
                QTest::mouseClick(control<QPushButton>(toolkit, e.close), Qt::LeftButton);
                stage = Stage::Gone;
                return false;
            case Stage::Gone:
                if (window != nullptr) return false;
                // The real boxes must match the scripted session's boxes in order, title and text.
                EXPECT_EQ(shown[current], e.boxes) << e.title;
                stage = Stage::Open;
                if (++current < windows.size()) return false;
                // After the last window, closing the main window ends the run.
                toolkit.window_widget(0)->close();
                return true;
        }
        return false;
    }});
    EXPECT_EQ(run(toolkit), 0);
    EXPECT_TRUE(driver.finished()) << "stopped at window " << current;
}

}  // namespace
