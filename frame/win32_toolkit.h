// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit over Windows' own windows and controls (user32, gdi32 and
// Common Controls 6), for the program built for Windows. Every user action
// only enqueues an event; wait_event pumps Windows' messages until the
// program's own queue has one. Texts cross as UTF-8 and become UTF-16 at
// the Win32 boundary.
#pragma once

#include <functional>
#include <memory>

#include "frame/toolkit.h"

namespace sparvik::frame {

class Win32Toolkit : public Toolkit {
public:
    Win32Toolkit();
    ~Win32Toolkit() override;
    Win32Toolkit(const Win32Toolkit&) = delete;
    Win32Toolkit& operator=(const Win32Toolkit&) = delete;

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

    // Called each time the program has nothing left to do and is about to
    // sleep until the user acts: every window is painted by then. For the
    // benchmarks, which leave or act at that moment.
    void on_idle(std::function<void()> idle);

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace sparvik::frame
