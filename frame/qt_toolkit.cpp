// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/qt_toolkit.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <new>
#include <utility>

#include "frame/qt_widgets.h"
#include "resources/png_decode.h"

namespace sparvik::frame {
namespace {

constexpr int window_width = 800;
constexpr int window_height = 600;

QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

// A font that takes nothing from the application or a platform theme: a
// theme's font set later for the application or for a class of widgets
// leaves the fixed layouts as they were drawn.
QFont pinned(QFont font) {
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

// A font as a window's table names it.
QFont table_font(std::string_view face, int points, bool bold) {
    return pinned(QFont(qt_text(face), points, bold ? QFont::Bold : QFont::Normal));
}

// Centred on the primary screen, frame included.
void centre(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    const QSize outer = window.frameGeometry().size();
    window.move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                area.y() + std::max(0, (area.height() - outer.height()) / 2));
}

}  // namespace

QtToolkit::QtToolkit()
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // The layouts were drawn for a control font about as wide as Arial at 9
    // points; the wider usual Linux default would cut their lines short.
    : control_font_(std::make_unique<QFont>(pinned(QFont(QStringLiteral("Arial"), 9))))
#endif
{
    // Lists draw their narrow arrow through the application's style, wrapped
    // once around whatever style the desktop or its theme chose.
    if (dynamic_cast<NarrowListStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new NarrowListStyle(QApplication::style()->name()));
    }
}

QtToolkit::~QtToolkit() {
    release_all();
}

template <class T>
T* QtToolkit::find(int id) const {
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : qobject_cast<T*>(it->second.widget);
}

void QtToolkit::enqueue(Event event) {
    queue_.push_back(event);
    if (waiting_ != nullptr) waiting_->quit();
}

QWidget* QtToolkit::new_frame() const {
    auto* frame = new TopWindow;
    frame->setFixedSize(window_width, window_height);
    if (control_font_) frame->setFont(*control_font_);  // the controls take it from their window
    // The button face, from whatever palette is in force at the moment.
    frame->setBackgroundRole(QPalette::Button);
    frame->setAutoFillBackground(true);
    return frame;
}

void QtToolkit::open_window(int id, std::string_view title, std::string_view name) {
    if (windows_.count(id) != 0) close_window(id);
    // The frame kept from the last calculator closed, when there is one: a
    // new top-level window costs round trips to the window system and a new
    // drawing buffer, under X about 2 ms of every opening.
    auto* frame = static_cast<TopWindow*>(spare_ != nullptr ? std::exchange(spare_, nullptr) : new_frame());
    frame->on_close([this, id] { enqueue({Event::Kind::Close, id, id}); });
    frame->setWindowTitle(qt_text(title));
    frame->setAccessibleName(qt_text(name));
    frame->setAccessibleDescription(QString());  // a kept frame's came from its last window

    auto* client = new QWidget(frame);
    client->setGeometry(0, 0, window_width, window_height);

    windows_[id] = {frame, client, nullptr, {}};
    current_window_ = id;
    centre(*frame);
    frame->show();
    centre(*frame);  // the frame's size is known once it is shown
    frame->raise();
    frame->activateWindow();
}

void QtToolkit::close_window(int id) {
    const auto it = windows_.find(id);
    if (it == windows_.end()) return;
    for (int control : it->second.controls) controls_.erase(control);
    for (auto bar = menu_bars_.begin(); bar != menu_bars_.end();) {
        bar = bar->second.window == id ? menu_bars_.erase(bar) : std::next(bar);
    }
    // A plain frame is kept, hidden and empty, for the next window; a main
    // window with its menu bar (and the layout that holds it) is not worth
    // keeping.
    if (spare_ == nullptr && it->second.menu_bar == nullptr) {
        spare_ = it->second.frame;
        spare_->hide();
        static_cast<TopWindow*>(spare_)->on_close(nullptr);
        delete it->second.client;
    } else {
        delete it->second.frame;
    }
    windows_.erase(it);
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [id](const Event& e) { return e.window == id; }),
                 queue_.end());
    if (current_window_ == id) current_window_ = windows_.empty() ? -1 : windows_.rbegin()->first;
}

// A re-created control stays in its old window; a new one goes into the
// window opened last.
int QtToolkit::window_for(int id) const {
    const auto existing = controls_.find(id);
    return existing != controls_.end() ? existing->second.window : current_window_;
}

void QtToolkit::place(int id, QWidget* widget, Rect rect) {
    const auto existing = controls_.find(id);
    const int window_id = window_for(id);
    const auto window = windows_.find(window_id);
    if (window == windows_.end()) {
        delete widget;  // no window to put it in
        return;
    }
    bool had_focus = false;
    if (existing != controls_.end()) {
        had_focus = existing->second.widget->hasFocus();
        delete existing->second.widget;
    } else {
        window->second.controls.push_back(id);
    }
    controls_[id] = {widget, window_id};
    widget->setParent(window->second.client);
    widget->setGeometry(rect.x, rect.y, rect.width, rect.height);
    widget->show();
    if (existing != controls_.end()) {
        restore_tab_order(window->second);
        if (had_focus) widget->setFocus();
    }
}

// A re-created control goes to the end of Qt's Tab chain; put it back in its
// creation place.
void QtToolkit::restore_tab_order(const Window& window) {
    QWidget* previous = nullptr;
    for (int id : window.controls) {
        QWidget* widget = controls_.at(id).widget;
        if ((widget->focusPolicy() & Qt::TabFocus) == 0) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void QtToolkit::add_label(int id, Rect rect, std::string_view text) {
    place(id, new Label(qt_text(text)), rect);
}

void QtToolkit::add_field(int id, Rect rect, std::string_view text) {
    auto* field = new Field(qt_text(text));
    QObject::connect(field, &QLineEdit::textEdited, field, [this, id] {
        enqueue({Event::Kind::Control, id, controls_.at(id).window});
    });
    place(id, field, rect);
}

void QtToolkit::add_button(int id, Rect rect, std::string_view text) {
    auto* button = new QPushButton(qt_text(text));
    button->setAutoDefault(false);  // Enter presses nothing
    QObject::connect(button, &QPushButton::clicked, button, [this, id] {
        enqueue({Event::Kind::Control, id, controls_.at(id).window});
    });
    place(id, button, rect);
}

void QtToolkit::add_list(int id, Rect rect) {
    const auto window = windows_.find(window_for(id));
    auto* list = new List(window != windows_.end() ? window->second.client : nullptr);
    QObject::connect(list, &QComboBox::activated, list, [this, id] {
        enqueue({Event::Kind::Control, id, controls_.at(id).window});
    });
    place(id, list, rect);
}

void QtToolkit::add_list_item(int list, std::string_view text, int picture, std::string_view name) {
    auto* box = find<QComboBox>(list);
    if (box == nullptr) return;
    const int selected = box->count() == 0 ? -1 : box->currentIndex();
    if (const auto found = pictures_.find(picture); found != pictures_.end()) {
        box->addItem(QIcon(found->second), qt_text(text));
    } else {
        box->addItem(qt_text(text));
    }
    if (!name.empty()) box->setItemData(box->count() - 1, qt_text(name), Qt::AccessibleTextRole);
    box->setCurrentIndex(selected);  // appending selects nothing by itself
}

void QtToolkit::add_image(int id, Rect rect, int picture) {
    const auto found = pictures_.find(picture);
    place(id, new PictureView(found != pictures_.end() ? found->second : QPixmap()), rect);
}

std::optional<std::string> QtToolkit::field_text(int id) {
    const auto* field = find<QLineEdit>(id);
    if (field == nullptr) return std::nullopt;
    return utf8(field->text());
}

int QtToolkit::selected_item(int list) {
    const auto* box = find<QComboBox>(list);
    return box == nullptr ? -1 : box->currentIndex();
}

std::optional<std::string> QtToolkit::selected_text(int list) {
    const auto* box = find<QComboBox>(list);
    if (box == nullptr || box->currentIndex() < 0) return std::nullopt;
    return utf8(box->currentText());
}

void QtToolkit::select_item(int list, int position) {
    auto* box = find<QComboBox>(list);
    if (box == nullptr) return;
    box->setCurrentIndex(position >= 0 && position < box->count() ? position : -1);
}

// Decoded straight into the image that becomes the pixmap, then converted in
// place to the premultiplied format the raster engine draws fastest: one
// buffer, no copies.
QImage QtToolkit::decode_image(std::span<const unsigned char> png) {
    QImage image;
    try {
        const bool decoded = resources::decode_png(png, [&image](int width, int height) {
            image = QImage(width, height, QImage::Format_RGBA8888);
            return resources::RowMemory{image.isNull() ? nullptr : image.bits(), image.bytesPerLine()};
        });
        if (!decoded) return {};
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    } catch (const std::bad_alloc&) {
        return {};
    }
    return image;
}

void QtToolkit::set_picture(int id, std::span<const unsigned char> png) {
    const auto source = sources_.find(id);
    // The program's bytes never change, so the same bytes make the same
    // picture: a window that loads its pictures on every opening finds them
    // already decoded.
    if (source != sources_.end() && source->second.data() == png.data() && source->second.size() == png.size()) return;
    QImage image = decode_image(png);
    if (image.isNull()) return;
    sources_[id] = png;
    pictures_[id] = QPixmap::fromImage(std::move(image));
}

void QtToolkit::load_font(int id, std::string_view face, int points, bool bold) {
    fonts_[id] = std::make_unique<QFont>(table_font(face, points, bold));
}

void QtToolkit::set_font(int control, int font) {
    const auto widget = controls_.find(control);
    const auto found = fonts_.find(font);
    if (widget != controls_.end() && found != fonts_.end()) widget->second.widget->setFont(*found->second);
}

void QtToolkit::set_text_colour(int control, std::uint32_t rgb) {
    auto* label = dynamic_cast<Label*>(control_widget(control));
    if (label == nullptr) return;
    const Rgb parts = rgb_parts(rgb);
    label->set_colour(QColor(parts.red, parts.green, parts.blue));
}

void QtToolkit::set_accessible_name(int control, std::string_view name, int label) {
    QWidget* widget = control_widget(control);
    if (widget == nullptr) return;
    widget->setAccessibleName(qt_text(name));
    // On Linux a closed list is named by its current item, and a reader
    // names it by the label related to it as the label's buddy; so the label
    // carries the whole name, heading included. A plain label with "&" would
    // turn that into an access key, so it stays apart.
    auto* shown = qobject_cast<QLabel*>(control_widget(label));
    if (shown == nullptr || shown->text().contains(QLatin1Char('&'))) return;
    shown->setBuddy(widget);
    shown->setAccessibleName(qt_text(name));
}

void QtToolkit::set_accessible_description(int control, std::string_view text) {
    if (QWidget* widget = control_widget(control)) widget->setAccessibleDescription(qt_text(text));
}

void QtToolkit::set_label_role(int label, LabelRole role) {
    QWidget* shown = control_widget(label);
    if (shown == nullptr || role != LabelRole::Description) return;
    const auto window = windows_.find(controls_.at(label).window);
    if (window != windows_.end()) window->second.frame->setAccessibleDescription(qobject_cast<QLabel*>(shown)->text());
}

void QtToolkit::add_menu_bar(int id, int window_id) {
    const auto window = windows_.find(window_id);
    if (window == windows_.end()) return;
    if (window->second.menu_bar != nullptr) return;  // one bar a window
    QWidget* frame = window->second.frame;
    auto* bar = new QMenuBar(frame);
    bar->setNativeMenuBar(false);  // keep it inside the window on every desktop
    // The window keeps its outer size: the bar takes its height from the
    // client area, whose lowest strip is then cut off. The layout follows the
    // bar's size hint whenever a font, style or theme changes it.
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(bar);
    layout->addWidget(window->second.client);
    window->second.menu_bar = bar;
    menu_bars_[id] = {bar, window_id, nullptr};
    bar->show();
    layout->activate();
}

void QtToolkit::add_menu_title(int bar, std::string_view text) {
    const auto it = menu_bars_.find(bar);
    if (it == menu_bars_.end()) return;
    QMenu* menu = it->second.bar->addMenu(qt_text(text));
    if (control_font_) menu->setFont(*control_font_);  // a menu is a window of its own
    it->second.last_title = menu;
}

void QtToolkit::add_menu_item(int bar, int item, std::string_view text) {
    const auto it = menu_bars_.find(bar);
    if (it == menu_bars_.end() || it->second.last_title == nullptr) return;
    QAction* action = it->second.last_title->addAction(qt_text(text));
    action->setData(item);
    const int window = it->second.window;
    QObject::connect(action, &QAction::triggered, action, [this, item, window] {
        enqueue({Event::Kind::Menu, item, window});
    });
}

Event QtToolkit::wait_event() {
    while (queue_.empty()) {
        if (stopped_) throw Stopped{};
        QEventLoop loop;
        waiting_ = &loop;
        const int code = loop.exec();
        waiting_ = nullptr;
        // After QCoreApplication::exit every loop returns at once: stop
        // rather than spin.
        if (code < 0) stopped_ = true;
    }
    const Event event = queue_.front();
    queue_.pop_front();
    return event;
}

void QtToolkit::show_result(std::string_view title, std::string_view text) {
    QWidget* owner = QApplication::activeWindow();
    if (owner == nullptr && windows_.count(current_window_) != 0) owner = windows_.at(current_window_).frame;

    // A lone carriage return starts a new line too.
    QString shown = qt_text(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    ResultBox box(qt_text(title), shown, owner, control_font_ ? *control_font_ : QApplication::font());
    // Wide enough that the caption shows the whole title, allowing for a
    // window manager that draws captions larger than our text.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = std::min(600, box.fontMetrics().horizontalAdvance(box.windowTitle()) * 3 / 2 + 120);
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    box.exec();
}

void QtToolkit::release_all() {
    sources_.clear();
    for (auto& entry : windows_) delete entry.second.frame;
    windows_.clear();
    delete std::exchange(spare_, nullptr);
    controls_.clear();
    menu_bars_.clear();
    pictures_.clear();
    fonts_.clear();
    queue_.clear();
    current_window_ = -1;
}

QWidget* QtToolkit::window_widget(int id) const {
    const auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : it->second.frame;
}

QWidget* QtToolkit::control_widget(int id) const {
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second.widget;
}

QAction* QtToolkit::menu_action(int item) const {
    for (const auto& entry : menu_bars_) {
        for (QAction* title : entry.second.bar->actions()) {
            if (title->menu() == nullptr) continue;
            for (QAction* action : title->menu()->actions()) {
                if (action->data().toInt() == item) return action;
            }
        }
    }
    return nullptr;
}

}  // namespace sparvik::frame
