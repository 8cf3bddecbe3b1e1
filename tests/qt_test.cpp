// SPDX-License-Identifier: GPL-3.0-or-later
// The real Qt windows under the offscreen platform: a user's road from the
// menu through "Exempel" and "Beräkna" to the message box and back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>

#include "app/program.h"
#include "app/start_qt.h"
#include "frame/qt_toolkit.h"
#include "resources/embedded.h"
#include "resources/png_decode.h"
#include "tests/qt_support.h"

namespace {

using sparvik::frame::QtToolkit;
using namespace sparvik::testing;

// Both painted and drawn_whole fill with this same face, so transparent parts of a picture compare
// equal between the two.
const QColor face(40, 90, 160);

// What an image control paints over a plain face, on a screen of the given
// scale; with `part`, only that part of it is painted, and only that part is
// returned.
QImage painted(QWidget* image, QRect part = {}, double scale = 1) {
    if (part.isNull()) part = image->rect();
    // The image is sized in device pixels, while the device pixel ratio keeps painting in logical
    // coordinates; 800 x 600 at scale 1.25, for example, gives 1000 x 750.
    QImage out(part.size() * scale, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(scale);
    out.fill(face);
    // No render flags are passed, so no background is drawn and only the widget's own painting
    // lands on the face. The region's top-left is placed at the image origin.
    image->render(&out, QPoint(), QRegion(part), QWidget::RenderFlags());
    return out;
}

// The plain decode of a picture drawn whole over the same face, at once.
QImage drawn_whole(std::span<const unsigned char> png, double scale = 1) {
    // A failed decode returns a null image, which the logo test reports.
    auto picture = sparvik::resources::decode_png(png);
    if (!picture) return {};
    // The decoded RGBA bytes are wrapped without a copy at a stride of four bytes per pixel;
    // picture stays alive until the drawing below is done.
    const QImage plain(picture->rgba.data(), picture->width, picture->height, picture->width * 4,
                       QImage::Format_RGBA8888);
    QImage out(plain.size() * scale, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(scale);
    out.fill(face);
    QPainter painter(&out);
    // The picture is drawn at the origin in logical coordinates, so on a scaled image QPainter
    // scales it up to fill the whole image.
    painter.drawImage(QPoint(0, 0), plain.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return out;
}

TEST(RealWindows, MainWindowHasTitleLogoAndMenuBar) {
    QtToolkit toolkit;
    Driver driver({
        [&] {
            QWidget* main = toolkit.window_widget(0);
            if (main == nullptr || !main->isVisible()) return false;
            // The title is the window name padded with 30 spaces, followed by the shared suffix.
            EXPECT_EQ(main->windowTitle().toStdString(), "MAIN" + std::string(30, ' ') + suffix);
            EXPECT_EQ(main->size(), QSize(800, 600));
            // Equal minimum and maximum sizes mean that the user cannot resize the window.
            EXPECT_EQ(main->minimumSize(), main->maximumSize()) << "fixed size";
            const auto* bar = main->findChild<QMenuBar*>();
            EXPECT_NE(bar, nullptr);
            EXPECT_EQ(bar->actions().size(), 11);
            EXPECT_EQ(bar->actions().front()->text(), "Frekvens");
            QWidget* logo = toolkit.control_widget(6);
            EXPECT_EQ(logo->size(), QSize(800, 600));
            // The same pixels as the plain decode drawn at once, for the
            // whole picture, for a part of it and on scaled screens.
            const QImage whole = drawn_whole(sparvik::resources::logo_png);
            EXPECT_FALSE(whole.isNull()) << "the logo does not decode";
            EXPECT_TRUE(painted(logo) == whole);
            // A part away from the origin: painted() puts it at (0, 0), so it is compared with the
            // same rectangle cut from the whole decode.
            const QRect part(100, 250, 300, 37);
            EXPECT_TRUE(painted(logo, part) == whole.copy(part));
            // Fractional scales need the widget to scale the picture exactly as QPainter scales
            // the plain decode.
            for (const double scale : {1.1, 1.25, 2.0}) {
                EXPECT_TRUE(painted(logo, {}, scale) == drawn_whole(sparvik::resources::logo_png, scale)) << scale;
            }
            EXPECT_EQ(logo->mapTo(main, QPoint(0, 0)), QPoint(0, bar->height())) << "the bar sits above the logo";
            EXPECT_EQ(toolkit.menu_action(359)->text(), "Parallell R & L - Serie C");
            main->close();  // the close box
            return true;
        },
    });
    // run returns 0 when the program ends normally after the main window closes.
    EXPECT_EQ(run(toolkit), 0);
    EXPECT_TRUE(driver.finished());
}

TEST(RealWindows, OhmsLawFromMenuToResultBoxAndBack) {
    // With the variable set, this proves that printf in the C library already writes a decimal
    // comma. That makes the later "6.00 Ohm" a real check that the program formats independently
    // of it.
    if (std::getenv("SPARVIK_EXPECT_SWEDISH") != nullptr) {
        // Qt adopted the user's locale for the C library: the trap is live.
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", 1234.5);
        ASSERT_STREQ(text, "1234,50") << "the Swedish locale is not installed";
    }
    QtToolkit toolkit;
    std::string box_title, box_text;
    Driver driver({
        [&] {
            if (toolkit.window_widget(0) == nullptr) return false;
            // The trigger is deferred and the step returns at once; the next step waits for window
            // 60.
            later([&] { toolkit.menu_action(59)->trigger(); });
            return true;
        },
        [&] {
            QWidget* window = toolkit.window_widget(60);
            if (window == nullptr || !window->isVisible()) return false;
            EXPECT_EQ(window->windowTitle().toStdString(), "EFF_OHM()" + std::string(30, ' ') + suffix);
            EXPECT_EQ(control<QLabel>(toolkit, 62)->text(), "Volt (U)");
            EXPECT_EQ(control<QLineEdit>(toolkit, 63)->geometry(), QRect(220, 80, 50, 20));
            EXPECT_EQ(control<QPushButton>(toolkit, 68)->text(), "Exempel");
            // "99" is typed before Exempel, and the next step expects "12", so Exempel replaces
            // whatever was typed.
            QTest::keyClicks(control<QLineEdit>(toolkit, 63), "99");
            QTest::mouseClick(control<QPushButton>(toolkit, 68), Qt::LeftButton);
            return true;
        },
        [&] {
            if (control<QLineEdit>(toolkit, 63)->text() != "12") return false;
            EXPECT_EQ(control<QLineEdit>(toolkit, 67)->text(), "2");
            EXPECT_TRUE(control<QLineEdit>(toolkit, 63)->isVisible()) << "a re-created field is shown";
            // The window is asked to close, and then button 69 opens the result box.
            toolkit.window_widget(60)->close();  // the close box only asks
            QTest::mouseClick(control<QPushButton>(toolkit, 69), Qt::LeftButton);
            return true;
        },
        [&] {
            QMessageBox* box = result_box();
            if (box == nullptr || !box->isVisible()) return false;
            box_title = box->windowTitle().toStdString();
            box_text = box->text().toStdString();
            EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
            EXPECT_EQ(box->buttons().size(), 1);
            // A click on "Stäng" behind the box is dropped while it is shown.
            QPushButton* close = control<QPushButton>(toolkit, 71);
            // The click goes to the platform window at the Stäng button's centre, mapped into
            // window coordinates, so it arrives as a real click would while the box is modal.
            QTest::mouseClick(toolkit.window_widget(60)->windowHandle(), Qt::LeftButton, {},
                              close->mapTo(toolkit.window_widget(60), close->rect().center()));
            // Clicking OK closes the box; the next step waits until no modal widget is left.
            box->button(QMessageBox::Ok)->click();
            return true;
        },
        [&] {
            if (result_box() != nullptr) return false;
            EXPECT_NE(toolkit.window_widget(60), nullptr) << "the close box and the blocked click closed nothing";
            QTest::mouseClick(control<QPushButton>(toolkit, 71), Qt::LeftButton);
            return true;
        },
        [&] {
            if (toolkit.window_widget(60) != nullptr) return false;
            toolkit.window_widget(0)->close();
            return true;
        },
    });
    EXPECT_EQ(run(toolkit), 0);
    EXPECT_TRUE(driver.finished()) << "stopped at step " << driver.step();
    EXPECT_EQ(box_title, "Ohms lag");
    // The example values 12 and 2 give 12 / 2 = 6, which must be written with a point even under
    // the Swedish locale.
    EXPECT_EQ(box_text, "6.00 Ohm");
}

TEST(RealWindows, FieldsAndBoxesKeepDesktopHabits) {
    QtToolkit toolkit;
    std::string copied;
    Driver driver({
        [&] {
            if (toolkit.window_widget(0) == nullptr) return false;
            later([&] { toolkit.menu_action(59)->trigger(); });
            return true;
        },
        [&] {
            auto* field = control<QLineEdit>(toolkit, 63);
            if (field == nullptr || !field->isVisible()) return false;
            // Each field's accessible name must match the text of its label.
            EXPECT_EQ(field->accessibleName().toStdString(), "Volt (U)");
            EXPECT_EQ(control<QLineEdit>(toolkit, 67)->accessibleName().toStdString(), "Ampere (I)");
            // A screen reader calls the window by its menu item, not by its long caption.
            QWidget* window = toolkit.window_widget(60);
            EXPECT_EQ(window->accessibleName().toStdString(), "Ohms lag");
            EXPECT_TRUE(window->accessibleDescription().startsWith("2 valfria av 3 fält"));
            EXPECT_TRUE(window->windowTitle().startsWith("EFF_OHM()"));
            // The keypad's decimal key gives "." even where the layout says ",".
            field->setFocus();
            field->selectAll();
            QTest::keyClick(field, Qt::Key_3);
            // A keypad decimal key in a comma layout arrives as Key_Comma with the keypad
            // modifier; the field must turn it into a point.
            QTest::keyClick(field, Qt::Key_Comma, Qt::KeypadModifier);
            QTest::keyClick(field, Qt::Key_5, Qt::KeypadModifier);
            EXPECT_EQ(field->text().toStdString(), "3.5");
            QTest::keyClick(field, Qt::Key_Comma);
            EXPECT_EQ(field->text().toStdString(), "3.5,") << "the main keyboard's comma stays a comma";
            // Exempel then replaces the typed "3.5," with "12".
            QTest::mouseClick(control<QPushButton>(toolkit, 68), Qt::LeftButton);
            return true;
        },
        [&] {
            if (control<QLineEdit>(toolkit, 63)->text() != "12") return false;
            EXPECT_EQ(control<QLineEdit>(toolkit, 63)->accessibleName().toStdString(), "Volt (U)")
                << "kept by a re-created field";
            QTest::mouseClick(control<QPushButton>(toolkit, 69), Qt::LeftButton);
            return true;
        },
        [&] {
            QMessageBox* box = result_box();
            if (box == nullptr || !box->isVisible()) return false;
            EXPECT_TRUE(box->textInteractionFlags() & Qt::TextSelectableByMouse);
            // The clipboard is cleared first, so copied holds only what Ctrl+C put there.
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text().toStdString();
            box->button(QMessageBox::Ok)->click();
            return true;
        },
        [&] {
            if (result_box() != nullptr) return false;
            QTest::mouseClick(control<QPushButton>(toolkit, 71), Qt::LeftButton);
            return true;
        },
        [&] {
            if (toolkit.window_widget(60) != nullptr) return false;
            toolkit.window_widget(0)->close();
            return true;
        },
    });
    EXPECT_EQ(run(toolkit), 0);
    EXPECT_TRUE(driver.finished()) << "stopped at step " << driver.step();
    EXPECT_EQ(copied, "6.00 Ohm");
}

// A picture is whatever was last given under its identifier when an image
// or list item takes it, the same bytes given again included.
TEST(RealWindows, PicturesAreTheLastGivenWhenTaken) {
    namespace r = sparvik::resources;
    QtToolkit toolkit;
    // The window is opened directly, without running the program, so every toolkit call below
    // takes effect at once.
    toolkit.open_window(1, "pictures", "");
    // Reads the top-left pixel of what an image control paints.
    const auto top_left = [&](int image) { return painted(toolkit.control_widget(image)).pixel(0, 0); };

    // Each add_image takes the picture held under id 5 at that moment; a later set_picture does
    // not change images that were already added.
    toolkit.set_picture(5, r::logo_png);
    toolkit.add_image(10, {0, 0, 800, 600}, 5);
    toolkit.set_picture(5, r::band_red_png);
    toolkit.add_image(11, {0, 0, 22, 20}, 5);
    const unsigned char not_png[] = {'n', 'o', 't', ' ', 'p', 'n', 'g'};
    toolkit.set_picture(5, not_png);  // leaves the red band
    toolkit.add_image(12, {0, 0, 22, 20}, 5);
    // The same bytes given again still count as the latest picture, so image 13 takes the red
    // band.
    toolkit.set_picture(5, r::band_red_png);
    toolkit.add_image(13, {0, 0, 22, 20}, 5);
    toolkit.set_picture(5, r::band_blue_png);
    toolkit.add_image(14, {0, 0, 22, 20}, 5);

    EXPECT_TRUE(painted(toolkit.control_widget(10)) == drawn_whole(r::logo_png));
    const QRgb red = qRgb(255, 26, 36), blue = qRgb(1, 119, 193);
    for (int image : {11, 12, 13}) EXPECT_EQ(top_left(image), red) << image;
    EXPECT_EQ(top_left(14), blue);

    // A list item takes the picture of its moment too.
    toolkit.add_list(20, {0, 0, 60, 20});
    // Item 0 is added while id 5 still holds the blue band given before image 14; item 1 is added
    // after the red band was given again.
    toolkit.add_list_item(20, "röd", 5, "");
    toolkit.set_picture(5, r::band_red_png);
    toolkit.add_list_item(20, "röd igen", 5, "");
    const auto icon_top_left = [&](int item) {
        // The icon is rendered at 22 x 20 and its top-left pixel is read.
        return control<QComboBox>(toolkit, 20)->itemIcon(item).pixmap(QSize(22, 20)).toImage().pixel(0, 0);
    };
    EXPECT_EQ(icon_top_left(0), blue);
    EXPECT_EQ(icon_top_left(1), red);
    toolkit.release_all();
}

// Closing a window may keep its frame, hidden, for the next one: the next
// window shows its own title, description and controls only, its close box
// asks for it, and a main window's menu bar never comes back with it.
TEST(RealWindows, NextWindowShowsOnlyItsOwn) {
    QtToolkit toolkit;
    toolkit.open_window(0, "MAIN", "");
    // The main window is given a menu bar and then closed, so that a later window may reuse its
    // frame.
    toolkit.add_menu_bar(1, 0);
    toolkit.add_menu_title(1, "Frekvens");
    toolkit.close_window(0);
    toolkit.open_window(10, "first", "");
    toolkit.add_label(11, {10, 10, 100, 20}, "one");
    toolkit.add_field(12, {120, 10, 100, 20}, "1");
    // Label 11 becomes the first window's description, which must not carry over to the second
    // window.
    toolkit.set_label_role(11, sparvik::frame::Toolkit::LabelRole::Description);
    toolkit.close_window(10);
    toolkit.open_window(20, "second", "");
    toolkit.add_label(21, {10, 40, 100, 20}, "two");

    QWidget* second = toolkit.window_widget(20);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(toolkit.window_widget(10), nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->windowTitle().toStdString(), "second");
    EXPECT_EQ(second->accessibleDescription(), QString()) << "the first window's description";
    EXPECT_EQ(second->findChildren<QMenuBar*>().size(), 0);
    // Field 12 of the first window must not remain in the second.
    EXPECT_EQ(second->findChildren<QLineEdit*>().size(), 0);
    QStringList labels;
    for (const QLabel* label : second->findChildren<QLabel*>()) labels << label->text();
    EXPECT_EQ(labels, QStringList{"two"});

    second->close();
    // close() does not close the window; it only produces a Close event for window 20, which
    // wait_event returns.
    const auto asked = toolkit.wait_event();
    EXPECT_EQ(asked.kind, sparvik::frame::Event::Kind::Close);
    EXPECT_EQ(asked.window, 20);
    toolkit.release_all();
}

// A label shows the whole lines of its text that fit in its box, fitted
// again when its font changes.
TEST(RealWindows, LabelsShowTheWholeLinesThatFit) {
    const std::string text = "Välj de olika färger som finns på motståndet och klicka på Beräkna.";
    QtToolkit toolkit;
    toolkit.open_window(0, "MAIN", "");
    // The same text goes into a one-row box 150 wide, a two-row box 100 x 40 and a row 700 wide.
    toolkit.add_label(1, {10, 10, 150, 20}, text);
    toolkit.add_label(2, {10, 40, 100, 40}, text);
    toolkit.add_label(3, {10, 110, 700, 20}, text);
    const auto shown = [&](int id) { return control<QLabel>(toolkit, id)->text().toStdString(); };
    const std::string one_row = shown(1);
    const std::string two_rows = shown(2);
    EXPECT_EQ(shown(3), text);
    EXPECT_FALSE(one_row.empty());
    EXPECT_LT(one_row.size(), two_rows.size());
    EXPECT_LT(two_rows.size(), text.size());
    // The two-row text must be a prefix of the full text: lines that do not fit are dropped from
    // the end.
    EXPECT_EQ(text.substr(0, two_rows.size()), two_rows);
    // The cut falls at a word boundary: either the last shown character is a space or the next
    // character of the text is.
    EXPECT_TRUE(one_row.back() == ' ' || text[one_row.size()] == ' ') << "cut inside a word: " << one_row;

    // A bold 14-point font given to label 1 makes it fit again, now with less of the text.
    toolkit.load_font(9, "Arial", 14, true);
    toolkit.set_font(1, 9);
    EXPECT_LT(shown(1).size(), one_row.size());
    toolkit.release_all();
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The QApplication must exist before any test creates widgets. prepare_application runs once,
    // after it, for every test.
    QApplication application(argc, argv);
    sparvik::app::prepare_application();
    return RUN_ALL_TESTS();
}
