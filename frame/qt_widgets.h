// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets the Qt toolkit builds windows from, each with what the
// program's windows need beyond Qt's own behaviour.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QProxyStyle>
#include <QString>
#include <QWidget>
#include <functional>

namespace sparvik::frame {

// WCAG's contrast ratio of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b);

// A window's close box, its window menu and Alt+F4 only ask; the program
// decides in its own loop whether anything closes.
class TopWindow : public QWidget {
public:
    TopWindow();
    void on_close(std::function<void()> asked) { on_close_ = std::move(asked); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> on_close_;
};

// A picture as it was decoded, drawn whole at each paint.
class PictureView : public QWidget {
public:
    explicit PictureView(QPixmap picture) : picture_(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// A label shows the lines of its word-wrapped text that fit whole in its
// box: a 20-pixel description shows its first line, not the top half of the
// second.
class Label : public QLabel {
public:
    explicit Label(QString text);

    // The table's colour, unless it would be hard to read on the window's
    // face (black on a dark palette): then the palette's own text colour.
    // A theme may change the palette under a running program, so the
    // window's palette is watched.
    void set_colour(const QColor& colour);

protected:
    // Fitted when shown, and again when its size or font changes while
    // shown: a label is made, put in its window and sized before it shows,
    // and each of those steps would lay its text out again.
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply_colour();
    void fit();

    QString full_;
    QColor wanted_;
};

// The numeric keypad's decimal key types "." whatever the keyboard layout:
// a Swedish layout gives ",", which would end the number.
class Field : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A closed list shows its whole item: the tables' lists are small (a 22 x 20
// picture in 50 x 21, "S-värden dBm" in 100 x 19), so the arrow is narrowed
// and the inner margins cut to what the frame needs. Set once on the
// application, around whatever style the desktop or its theme chose.
class NarrowListStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;

    static constexpr int arrow_width = 11;
};

// A list is born inside its window, and its popup's view is made only when
// it is first opened: a combo box builds that view at once when given a font
// or an icon size, which the colour code's seven lists would pay on every
// opening.
class List : public QComboBox {
public:
    explicit List(QWidget* window);

protected:
    // The closed list draws its picture at the picture's own size.
    void initStyleOption(QStyleOptionComboBox* option) const override;
    void showPopup() override;

private:
    static constexpr QSize picture_size{22, 20};
};

// A modal box with one OK button and no icon, its text plain. Ctrl+C copies
// the text, or the part selected with the mouse.
class ResultBox : public QMessageBox {
public:
    ResultBox(const QString& title, const QString& text, QWidget* owner, const QFont& font);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace sparvik::frame
