// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/qt_widgets.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace sparvik::frame {

double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TopWindow::TopWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {}

// The close request is always ignored, so the window stays open. The callback, when set, only
// reports that a close was asked for.
void TopWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (on_close_) on_close_();
}

// The pixmap is drawn at its own size from the top-left corner, not scaled to the widget.
void PictureView::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, picture_);
}

Label::Label(QString text) : full_(std::move(text)) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setText(full_);  // all of it until it shows and is fitted
    setAccessibleName(full_);
}

void Label::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    fit();
}

void Label::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    // A hidden label is not fitted here, because showEvent fits it once it shows.
    if (isVisible()) fit();
}

void Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && isVisible()) fit();
}

void Label::set_colour(const QColor& colour) {
    wanted_ = colour;
    // The filter goes on the top-level window, whose palette apply_colour reads. A label that is
    // its own window gets no filter and is coloured only at this call.
    if (window() != this) window()->installEventFilter(this);
    apply_colour();
}

bool Label::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::PaletteChange) apply_colour();
    // The event is never consumed, so the window still handles its own palette change.
    return QLabel::eventFilter(watched, event);
}

void Label::apply_colour() {
    if (!wanted_.isValid()) return;
    const QPalette& around = window()->palette();
    const QColor face = around.color(QPalette::Button);  // a window's background is the button face
    // Below a ratio of 4.5 the window palette's text colour is shown instead. The label's palette
    // is reset only when that result differs from the colour it already shows.
    const QColor shown = contrast(wanted_, face) >= 4.5 ? wanted_ : around.color(QPalette::WindowText);
    if (palette().color(QPalette::WindowText) == shown) return;
    QPalette own = palette();
    own.setColor(QPalette::WindowText, shown);
    setPalette(own);
}

void Label::fit() {
    // A 20-pixel-high label with 15-pixel line spacing gets 20 / 15 = 1 row. The inner max avoids
    // dividing by zero, and the outer max keeps one row for a label shorter than a line.
    const int rows = std::max(1, height() / std::max(1, fontMetrics().lineSpacing()));
    QTextLayout layout(full_, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int end = 0;
    for (int row = 0; row < rows; ++row) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width());
        // end follows the last laid-out line, so the shown text stops at a line break. When the
        // text runs out first, createLine gives an invalid line and end covers the whole text.
        end = line.textStart() + line.textLength();
    }
    layout.endLayout();
    const QString shown = full_.left(end);
    setWordWrap(rows > 1);
    if (shown != text()) setText(shown);
}

void Field::keyPressEvent(QKeyEvent* event) {
    const bool decimal_key = (event->modifiers() & Qt::KeypadModifier) != 0 &&
                             (event->key() == Qt::Key_Comma || event->key() == Qt::Key_Period);
    if (decimal_key) {
        // The substitute event keeps the original modifiers, keypad flag included. Its acceptance
        // is copied back so the key propagates as the line edit decided.
        QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, event->modifiers(), QStringLiteral("."));
        QLineEdit::keyPressEvent(&point);
        event->setAccepted(point.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

QRect NarrowListStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                      const QWidget* widget) const {
    if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField)) {
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
    const QRect whole = option->rect;
    // For a 50 x 21 box at 0,0, right() is 49, so the arrow is 11 x 19 at x 38, y 1. The edit
    // field starts at x 2 with width 38 - 0 - 2 = 36 at full height.
    const QRect arrow(whole.right() - arrow_width, whole.top() + 1, arrow_width, whole.height() - 2);
    if (part == SC_ComboBoxArrow) return arrow;
    return QRect(whole.left() + 2, whole.top(), arrow.left() - whole.left() - 2, whole.height());
}

List::List(QWidget* window) : QComboBox(window) {
    setEditable(false);
}

void List::initStyleOption(QStyleOptionComboBox* option) const {
    QComboBox::initStyleOption(option);
    // Setting the option's icon size, rather than calling setIconSize, draws the closed list's
    // picture at 22 x 20 without building the popup view.
    option->iconSize = picture_size;
}

void List::showPopup() {
    if (iconSize() != picture_size) setIconSize(picture_size);
    QComboBox::showPopup();
}

ResultBox::ResultBox(const QString& title, const QString& text, QWidget* owner, const QFont& font)
    : QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner) {
    setFont(font);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setWindowModality(Qt::ApplicationModal);
    button(QMessageBox::Ok)->setIcon(QIcon());
}

void ResultBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        // The message box's text label is found by its object name. With no such label or no mouse
        // selection, the whole text is copied.
        const auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const QString selected = label != nullptr ? label->selectedText() : QString();
        QGuiApplication::clipboard()->setText(selected.isEmpty() ? text() : selected);
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

}  // namespace sparvik::frame
