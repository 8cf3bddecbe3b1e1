// SPDX-License-Identifier: GPL-3.0-or-later
// The windowing operations the program uses, as one small interface. Each
// desktop and the page implement it over their own windows and controls;
// the scripted one plays a session without a display, for the tests and the
// replay tool.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resources/picture.h"

namespace sparvik::frame {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A text colour as the tables give it, r + g*256 + b*65536, in its parts.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};
constexpr Rgb rgb_parts(std::uint32_t rgb) {
    return {static_cast<int>(rgb & 0xFFU), static_cast<int>((rgb >> 8U) & 0xFFU),
            static_cast<int>((rgb >> 16U) & 0xFFU)};
}

using resources::Picture;

struct Event {
    enum class Kind { Control, Menu, Close, Other };
    Kind kind = Kind::Other;
    int id = 0;      // the control, the menu item, or the window asked to close
    int window = 0;  // the window the event belongs to (0 for menu events)
};

class Toolkit {
public:
    virtual ~Toolkit() = default;

    // Opens, centres, shows and activates an 800 x 600 window; the controls
    // created after it belong to it. `name` is what a screen reader calls the
    // window ("Ohms lag"), where the caption holds the long title.
    virtual void open_window(int id, std::string_view title, std::string_view name) = 0;
    // Destroys the window with its controls and drops its queued events.
    virtual void close_window(int id) = 0;

    // Creating a control under an identifier in use destroys the old one
    // first and puts the new one in its place.
    virtual void add_label(int id, Rect rect, std::string_view text) = 0;
    virtual void add_field(int id, Rect rect, std::string_view text) = 0;
    virtual void add_button(int id, Rect rect, std::string_view text) = 0;
    // A drop-down list that cannot be typed into, with no items yet.
    virtual void add_list(int id, Rect rect) = 0;
    // picture: a picture identifier shown before the text, or -1 for none;
    // name: what a screen reader calls the item, empty for its text.
    virtual void add_list_item(int list, std::string_view text, int picture, std::string_view name) = 0;
    virtual void add_image(int id, Rect rect, int picture) = 0;

    // The whole text of a field; absent when there is no such field.
    virtual std::optional<std::string> field_text(int id) = 0;
    // Selected position of a list, -1 for none (or no such list).
    virtual int selected_item(int list) = 0;
    // Text of the selected item; absent with no selection or no such list.
    virtual std::optional<std::string> selected_text(int list) = 0;
    virtual void select_item(int list, int position) = 0;  // -1 clears it

    // Pictures and fonts stay loaded until replaced or until shut-down.
    // A picture comes as the bytes of a PNG held in the program for its
    // whole run, decoded by the toolkit into the form it draws with; one
    // that does not decode leaves whatever picture `id` had.
    virtual void set_picture(int id, std::span<const unsigned char> png) = 0;
    virtual void load_font(int id, std::string_view face, int points, bool bold) = 0;
    virtual void set_font(int control, int font) = 0;
    virtual void set_text_colour(int control, std::uint32_t rgb) = 0;  // r + g*256 + b*65536
    // What a screen reader calls the control, and the label on screen beside
    // it (-1 for none), so that a reader can relate the two.
    virtual void set_accessible_name(int control, std::string_view name, int label) = 0;
    // A note a screen reader reads after the name, such as "(Måste vara ifylld)".
    virtual void set_accessible_description(int control, std::string_view text) = 0;
    // What a label is to a screen reader beyond its text: the window's
    // instruction line, which describes the window, or a group's heading.
    enum class LabelRole { Description, Heading };
    virtual void set_label_role(int label, LabelRole role) = 0;

    virtual void add_menu_bar(int id, int window) = 0;
    virtual void add_menu_title(int bar, std::string_view text) = 0;
    virtual void add_menu_item(int bar, int item, std::string_view text) = 0;  // under the last title

    // Blocks until the next event of the program's one FIFO queue.
    virtual Event wait_event() = 0;
    // A modal box with a title, a text and one OK button; returns when dismissed.
    virtual void show_result(std::string_view title, std::string_view text) = 0;

    // Releases every window, picture and font at the end of the program.
    virtual void release_all() = 0;
};

// Thrown by wait_event when no more events can come: the scripted session
// has run out, or the toolkit is shutting down.
struct Stopped {};

}  // namespace sparvik::frame
