// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit over Qt 6 Widgets: real windows, controls and message boxes,
// made of the widgets in qt_widgets.h.
// Every user action only enqueues an event; wait_event hands them out one by
// one, in order, to whichever loop of the program is waiting.
#pragma once

#include <QImage>
#include <QPixmap>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "frame/toolkit.h"

class QAction;
class QEventLoop;
class QFont;
class QMenu;
class QMenuBar;
class QWidget;

namespace sparvik::frame {

class QtToolkit : public Toolkit {
public:
    // Needs a QApplication that lives longer than the toolkit.
    QtToolkit();
    ~QtToolkit() override;
    QtToolkit(const QtToolkit&) = delete;
    QtToolkit& operator=(const QtToolkit&) = delete;

    void open_window(int id, std::string_view title, std::string_view name) override;
    void close_window(int id) override;
    void add_label(int id, Rect rect, std::string_view text) override;
    void add_field(int id, Rect rect, std::string_view text) override;
    void add_button(int id, Rect rect, std::string_view text) override;
    void add_list(int id, Rect rect) override;
    void add_list_item(int list, std::string_view text, int picture, std::string_view name) override;
    void add_image(int id, Rect rect, int picture) override;
    std::optional<std::string> field_text(int id) override;
    int selected_item(int list) override;
    std::optional<std::string> selected_text(int list) override;
    void select_item(int list, int position) override;
    void set_picture(int id, std::span<const unsigned char> png) override;
    void load_font(int id, std::string_view face, int points, bool bold) override;
    void set_font(int control, int font) override;
    void set_text_colour(int control, std::uint32_t rgb) override;
    void set_accessible_name(int control, std::string_view name, int label) override;
    void set_accessible_description(int control, std::string_view text) override;
    void set_label_role(int label, LabelRole role) override;
    void add_menu_bar(int id, int window) override;
    void add_menu_title(int bar, std::string_view text) override;
    void add_menu_item(int bar, int item, std::string_view text) override;
    Event wait_event() override;
    void show_result(std::string_view title, std::string_view text) override;
    void release_all() override;

    // A PNG decoded straight into an image in the format Qt draws fastest;
    // a null image when it does not decode.
    static QImage decode_image(std::span<const unsigned char> png);

    // The widgets behind the identifiers, for tests of the real windows.
    QWidget* window_widget(int id) const;
    QWidget* control_widget(int id) const;
    QAction* menu_action(int item) const;

private:
    struct Window {
        QWidget* frame = nullptr;   // the top-level window
        QWidget* client = nullptr;  // the client area the controls live in
        QMenuBar* menu_bar = nullptr;
        std::vector<int> controls;  // creation order
    };
    struct Control {
        QWidget* widget = nullptr;
        int window = 0;
    };
    struct MenuBar {
        QMenuBar* bar = nullptr;
        int window = 0;
        QMenu* last_title = nullptr;
    };

    // Destroys any control under `id`, then gives `widget` its place.
    void place(int id, QWidget* widget, Rect rect);
    int window_for(int id) const;
    void restore_tab_order(const Window& window);
    template <class T>
    T* find(int id) const;
    void enqueue(Event event);
    QWidget* new_frame() const;

    std::map<int, Window> windows_;
    std::map<int, Control> controls_;
    std::map<int, MenuBar> menu_bars_;
    std::map<int, std::span<const unsigned char>> sources_;  // the bytes each picture was last given
    std::map<int, QPixmap> pictures_;                        // and what they decoded to
    std::map<int, std::unique_ptr<QFont>> fonts_;
    std::unique_ptr<QFont> control_font_;  // none: the desktop's own
    std::deque<Event> queue_;
    QEventLoop* waiting_ = nullptr;
    bool stopped_ = false;
    int current_window_ = -1;   // the window new controls belong to
    QWidget* spare_ = nullptr;  // the last calculator's frame, hidden and empty, for the next window
};

}  // namespace sparvik::frame
