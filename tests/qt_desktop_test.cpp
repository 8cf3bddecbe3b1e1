// SPDX-License-Identifier: GPL-3.0-or-later
// The real windows on desktops set up as people set theirs up: a theme that
// changes the fonts and the palette under the running program, small lists,
// and Qt's own texts.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

#include "tests/qt_support.h"
#include "tests/window_support.h"

namespace {

using namespace sparvik::testing;

// What a theme does to a running program: a much larger font for the
// application and for each class of widget, and a dark palette.
class Theme {
public:
    // Captures the application's font and palette when constructed, so undo puts back what was in
    // force before the first apply; it must be constructed before any apply.
    Theme() : font_(QApplication::font()), palette_(QApplication::palette()) {}
    // Sets one bold 19-point serif font for the whole application and again under each listed
    // class name, then a dark palette. Applying it repeatedly sets the same values each time.
    void apply() const {
        const QFont big(QStringLiteral("DejaVu Serif"), 19, QFont::Bold);
        QApplication::setFont(big);
        // A font set for a class name takes precedence over the plain application font for widgets
        // of that class, so each listed class gets the big font as well.
        for (const char* name : classes) QApplication::setFont(big, name);
        // The button and window colours are both (50, 50, 50); the QPalette constructor derives
        // the other roles from these two before the text roles and Base are overridden below.
        QPalette dark(QColor(50, 50, 50), QColor(50, 50, 50));
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            dark.setColor(role, QColor(238, 238, 238));
        }
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        QApplication::setPalette(dark);
    }
    // Restores the saved font under each class name as well as globally, so the big per-class font
    // set by apply no longer overrides it.
    void undo() const {
        QApplication::setFont(font_);
        for (const char* name : classes) QApplication::setFont(font_, name);
        QApplication::setPalette(palette_);
    }

private:
    // The class names whose per-class font apply and undo both set; each has its own entry in Qt's
    // per-class font table.
    static constexpr const char* classes[] = {"QMenuBar",    "QMenu",     "QLabel",     "QLineEdit",
                                              "QPushButton", "QComboBox", "QMessageBox"};
    QFont font_;
    QPalette palette_;
};

// The bar shows every title whole in the window and sits on its size hint.
void expect_whole_menu_bar(QtToolkit& toolkit) {
    QWidget* main = toolkit.window_widget(0);
    auto* bar = main->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // A larger font raises the bar's size hint, so a bar held at its old height fails here.
    EXPECT_EQ(bar->height(), bar->sizeHint().height());
    // QMenuBar moves titles that do not fit behind a tool button with this object name; that
    // button must be absent or hidden.
    const auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_TRUE(extension == nullptr || !extension->isVisible()) << "titles moved into the extension";
    for (QAction* title : bar->actions()) {
        const QRect place = bar->actionGeometry(title);
        EXPECT_FALSE(place.isEmpty()) << title->text().toStdString();
        EXPECT_TRUE(bar->rect().contains(place)) << title->text().toStdString();
    }
    // Control 6 must sit directly under the bar in main-window coordinates, so the content moves
    // down when the bar grows.
    EXPECT_EQ(toolkit.control_widget(6)->mapTo(main, QPoint(0, 0)), QPoint(0, bar->height()))
        << "the logo follows the bar";
}

// Records what a theme could change in one widget: the label text, font family, point size and
// boldness. The defaulted == lets two whole snapshots be compared.
struct Look {
    std::string shown;
    QString family;
    int points;
    bool bold;
    bool operator==(const Look&) const = default;
};

// Snapshots every descendant, keyed by pointer; widgets that are not labels get an empty text.
// Because the keys are pointers, two snapshots also differ if any widget was replaced in between.
std::map<QWidget*, Look> looks(QWidget* window) {
    std::map<QWidget*, Look> all;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(w);
        all[w] = {label != nullptr ? label->text().toStdString() : std::string(), w->font().family(),
                  w->font().pointSize(), w->font().bold()};
    }
    return all;
}

// A label coloured by its table stays readable on the window's face.
void expect_readable(QWidget* window) {
    // Only labels whose active WindowText brush was set explicitly, the ones coloured by their
    // table, are checked; the others follow the palette's own text colour.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->palette().isBrushSet(QPalette::Active, QPalette::WindowText)) continue;
        // The label's text colour must reach a contrast ratio of at least 4.5 against the window's
        // Button colour, which serves as the face.
        EXPECT_GE(contrast(label->palette().color(QPalette::WindowText), window->palette().color(QPalette::Button)),
                  4.5)
            << label->text().toStdString();
    }
}

TEST(Desktop, ThemeFontsAndPalettesChangeNoLayout) {
    QtToolkit toolkit;
    const std::vector<int> items = every_menu_item();
    std::size_t current = 0;
    Theme theme;
    std::map<QWidget*, Look> before;
    enum class Stage { Open, Record, Themed, Restored, Closing } stage = Stage::Open;
    // The single step never returns true, so it runs once per tick as a state machine over stage;
    // the separate finish driver is what ends the run.
    Driver driver({[&] {
        // The window opened by a menu item is looked up under the item's number plus one. It is
        // null once the last item has been passed or once that window has closed.
        QWidget* window = current < items.size() ? toolkit.window_widget(items[current] + 1) : nullptr;
        switch (stage) {
            case Stage::Open:
                if (toolkit.window_widget(0) == nullptr) return false;
                // After the last item the theme goes onto the main window alone, and stage stays
                // Open so the finish driver takes over.
                if (current == items.size()) {
                    // The main window alone, under the theme.
                    theme.apply();
                    return false;
                }
                // Deferred so that the blocking window loop starts from a fresh timer event and
                // this timer keeps ticking inside it.
                later([&toolkit, item = items[current]] { toolkit.menu_action(item)->trigger(); });
                stage = Stage::Record;
                return false;
            case Stage::Record:
                if (window == nullptr || !window->isVisible()) return false;
                // The snapshot is taken before the theme is applied. The comparison waits for the
                // next tick, so the event loop has run in between.
                before = looks(window);
                theme.apply();
                stage = Stage::Themed;
                return false;
            case Stage::Themed:
                // A label text, family, size or boldness that followed the theme fails here.
                EXPECT_EQ(looks(window), before) << items[current];
                expect_readable(window);
                expect_whole_menu_bar(toolkit);
                // The theme is undone, and the next tick checks that the restore changed nothing
                // either.
                theme.undo();
                stage = Stage::Restored;
                return false;
            case Stage::Restored:
                EXPECT_EQ(looks(window), before) << items[current];
                // On a light face the table's black stays black.
                for (const QLabel* label : window->findChildren<QLabel*>()) {
                    // The face counts as light when plain black text reaches a contrast ratio of
                    // 4.5 against it.
                    const bool light = contrast(Qt::black, window->palette().color(QPalette::Button)) >= 4.5;
                    if (light && label->palette().isBrushSet(QPalette::Active, QPalette::WindowText)) {
                        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
                    }
                }
                expect_readable(window);
                for (QPushButton* button : window->findChildren<QPushButton*>()) {
                    // The window is closed through its Stäng button. The Closing stage then waits
                    // until the lookup returns null before moving to the next item.
                    if (button->text() == QStringLiteral("Stäng")) QTest::mouseClick(button, Qt::LeftButton);
                }
                stage = Stage::Closing;
                return false;
            case Stage::Closing:
                if (window != nullptr) return false;
                ++current;
                stage = Stage::Open;
                return false;
        }
        return false;
    }});
    // After the last window the theme is applied to the main window alone.
    Driver finish({[&] {
        // This waits until the state machine is back at Open past the last item, which is when the
        // theme has been applied to the main window alone.
        if (current < items.size() || stage != Stage::Open) return false;
        expect_whole_menu_bar(toolkit);
        for (QAction* title : toolkit.window_widget(0)->findChild<QMenuBar*>()->actions()) {
            EXPECT_EQ(title->menu()->font().pointSize(), 9) << "a menu keeps the control font";
        }
        // The saved font and palette are restored before the main window closes, so later tests in
        // the same QApplication start from them.
        theme.undo();
        toolkit.window_widget(0)->close();
        return true;
    }});
    // The call blocks in the program's loops until the main window closes; the run helper turns a
    // thrown Stopped into -1.
    EXPECT_EQ(run(toolkit), 0);
    EXPECT_TRUE(finish.finished()) << "stopped at window " << current;
}

// The style's own rectangles inside each small list hold its item whole:
// "S-värden dBm", and a 22 x 20 colour picture.
TEST(Desktop, ClosedListsShowTheirWholeItem) {
    QtToolkit toolkit;
    // Each pair holds a menu item and the ids of the lists in the window that item opens.
    const std::vector<std::pair<int, std::vector<int>>> windows = {
        {322, {330}}, {386, {392, 394, 396, 398, 400, 402, 404}}, {272, {276}}};
    std::size_t current = 0;
    bool opened = false;
    int measured = 0;
    Driver driver({[&] {
        if (toolkit.window_widget(0) == nullptr) return false;
        if (current == windows.size()) {
            toolkit.window_widget(0)->close();
            return true;
        }
        const auto& [item, lists] = windows[current];
        QWidget* window = toolkit.window_widget(item + 1);
        // The item is triggered once; the ticks that follow wait until its window is visible.
        if (!opened) {
            later([&toolkit, item = item] { toolkit.menu_action(item)->trigger(); });
            opened = true;
            return false;
        }
        if (window == nullptr || !window->isVisible()) return false;
        for (int id : lists) {
            auto* list = control<QComboBox>(toolkit, id);
            // A list with no current item is given index 1, so there is text or a picture to
            // measure.
            if (list->currentIndex() < 0) list->setCurrentIndex(1);
            // The option is built as a closed, non-editable combo box would be for its current
            // item, so subControlRect returns the style's real rectangles.
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = false;
            option.currentText = list->currentText();
            option.currentIcon = list->itemIcon(list->currentIndex());
            option.iconSize = list->iconSize();
            QStyle* style = list->style();
            const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            const QRect arrow = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
            EXPECT_TRUE(list->rect().contains(field)) << id;
            EXPECT_FALSE(field.intersects(arrow)) << id;
            EXPECT_FALSE(arrow.isEmpty()) << id;
            if (!option.currentIcon.isNull()) {
                // The picture is drawn in a cell 4 wider than itself.
                EXPECT_GE(field.width(), 22 + 4) << id;
                EXPECT_GE(field.height(), 20) << id;
            } else {
                // Text is drawn one pixel in from either side.
                const QString widest = id == 330 ? QStringLiteral("S-värden dBm") : QStringLiteral("Aluminium");
                EXPECT_GE(field.width() - 2, list->fontMetrics().horizontalAdvance(widest)) << id;
                EXPECT_GE(field.height(), list->fontMetrics().height()) << id;
            }
            ++measured;
        }
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Stäng")) QTest::mouseClick(button, Qt::LeftButton);
        }
        // The test moves on right after clicking Stäng; the next tick triggers the next window's
        // item without waiting for the close.
        ++current;
        opened = false;
        return false;
    }});
    EXPECT_EQ(run(toolkit), 0);
    // The lists number 1 + 7 + 1 = 9, so each one must have been measured.
    EXPECT_EQ(measured, 9);
}

// Under a platform theme the tests run once more; this one makes sure the
// theme was in force, not silently missing.
TEST(Desktop, PlatformThemeIsInForce) {
    const char* expected = std::getenv("SPARVIK_EXPECT_THEME");
    if (expected == nullptr) GTEST_SKIP() << "no platform theme expected";
    // The variable holds three comma-separated parts; the first is compared with the font family
    // and the second with the point size.
    const QStringList parts = QString::fromUtf8(expected).split(QLatin1Char(','));
    ASSERT_EQ(parts.size(), 3);
    // Any queued events are handled before the application font and palette are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::font().family(), parts[0]);
    EXPECT_EQ(QApplication::font().pointSize(), parts[1].toInt());
    // A lightness below 100 on QColor's 0–255 scale counts as dark.
    EXPECT_LT(QApplication::palette().color(QPalette::Button).lightness(), 100) << "a dark palette";
}

// A field's context menu speaks Swedish where Qt's translation is installed.
TEST(Desktop, QtsOwnTextsAreSwedish) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + QStringLiteral("/qtbase_sv.qm")) &&
        !QFile::exists(folder + QStringLiteral("/qt_sv.qm"))) {
        GTEST_SKIP() << "Qt's Swedish translation is not installed";
    }
    QLineEdit field(QStringLiteral("12"));
    // createStandardContextMenu returns a new menu that the caller owns, so the unique_ptr deletes
    // it.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        // The mnemonic '&' and any shortcut after a tab are stripped, so "&Paste\tCtrl+V" compares
        // as "Paste".
        if (!action->isSeparator()) texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Ångra"))) << texts.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Klistra in"))) << texts.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Paste")));
}

}  // namespace
