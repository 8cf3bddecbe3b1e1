// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/scripted_toolkit.h"

#include <algorithm>

#include "numbers/number_text.h"
#include "resources/png_decode.h"

namespace sparvik::frame {

bool ScriptedToolkit::choose_menu(int item) {
    // Only a menu bar whose window is still open can be chosen. The first title holding the item
    // id queues one Menu event addressed to the menu's window, so closing that window also drops
    // the event.
    if (menu_bar_ < 0 || windows_.count(menu_window_) == 0) return false;
    for (const MenuTitle& title : menu_) {
        for (const auto& entry : title.items) {
            if (entry.first == item) {
                enqueue({Event::Kind::Menu, item, menu_window_});
                return true;
            }
        }
    }
    return false;
}

bool ScriptedToolkit::type(int field, std::string_view text) {
    Control* control = mutable_control(field, ControlKind::Field);
    if (control == nullptr) return false;
    // The field's whole text is replaced after passing through numbers::valid_utf8. The Control
    // event is queued after the text is stored, so the program reads the new text when it handles
    // the event.
    control->text = numbers::valid_utf8(text);
    enqueue({Event::Kind::Control, field, control->window});
    return true;
}

bool ScriptedToolkit::press(int button) {
    Control* control = mutable_control(button, ControlKind::Button);
    if (control == nullptr) return false;
    enqueue({Event::Kind::Control, button, control->window});
    return true;
}

bool ScriptedToolkit::pick(int list, int position) {
    Control* control = mutable_control(list, ControlKind::List);
    // A position outside 0 to items.size() - 1 leaves the selection unchanged and queues nothing.
    if (control == nullptr || position < 0 || static_cast<std::size_t>(position) >= control->items.size()) {
        return false;
    }
    control->selected = position;
    enqueue({Event::Kind::Control, list, control->window});
    return true;
}

bool ScriptedToolkit::click_close(int window) {
    if (windows_.count(window) == 0) return false;
    // Only a Close request is queued; the window stays open until the program itself calls
    // close_window.
    enqueue({Event::Kind::Close, window, window});
    return true;
}

const ScriptedToolkit::Control* ScriptedToolkit::control(int id) const {
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : &it->second;
}

const ScriptedToolkit::Window* ScriptedToolkit::window(int id) const {
    const auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : &it->second;
}

std::vector<int> ScriptedToolkit::open_windows() const {
    std::vector<int> ids;
    // Ids come out in ascending order, as the map keeps them, not in opening order.
    for (const auto& entry : windows_) ids.push_back(entry.first);
    return ids;
}

const ScriptedToolkit::LoadedFont* ScriptedToolkit::font(int id) const {
    const auto it = fonts_.find(id);
    return it == fonts_.end() ? nullptr : &it->second;
}

const Picture* ScriptedToolkit::picture(int id) const {
    const auto it = pictures_.find(id);
    return it == pictures_.end() ? nullptr : &it->second;
}

void ScriptedToolkit::open_window(int id, std::string_view title, std::string_view name) {
    // Reopening an id first closes the old window, so its controls and queued events go, and the
    // observer sees closed before opened.
    if (windows_.count(id) != 0) close_window(id);
    windows_[id].title = std::string(title);
    windows_[id].name = std::string(name);
    current_window_ = id;
    if (observer_ != nullptr) observer_->opened(id, windows_[id].title);
}

void ScriptedToolkit::close_window(int id) {
    const auto it = windows_.find(id);
    if (it == windows_.end()) return;
    for (int control : it->second.controls) controls_.erase(control);
    windows_.erase(it);
    if (id == menu_window_) {
        menu_bar_ = -1;
        menu_.clear();
    }
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [id](const Event& e) { return e.window == id; }),
                 queue_.end());
    // The current window falls back to the highest remaining id, not the one opened last. With
    // windows 2 and 7 open and 7 current, closing 7 makes 2 current; with 2 current, closing 2
    // makes 7 current.
    if (current_window_ == id) current_window_ = windows_.empty() ? -1 : windows_.rbegin()->first;
    if (observer_ != nullptr) observer_->closed(id);
}

void ScriptedToolkit::add_control(int id, Control control) {
    const auto existing = controls_.find(id);
    // A re-created id stays in its old window even if another window is now current. A new id
    // joins the current window.
    const int window = existing != controls_.end() ? existing->second.window : current_window_;
    if (windows_.count(window) == 0) return;  // no window to put it in
    control.window = window;
    // Only a new id is appended, so each id appears once in its window's list and a re-created one
    // keeps its place.
    if (existing == controls_.end()) windows_[window].controls.push_back(id);
    controls_[id] = std::move(control);
}

ScriptedToolkit::Control* ScriptedToolkit::mutable_control(int id, ControlKind kind) {
    const auto it = controls_.find(id);
    // A kind mismatch counts as absent, so pressing a field's id returns false.
    return it == controls_.end() || it->second.kind != kind ? nullptr : &it->second;
}

void ScriptedToolkit::add_label(int id, Rect rect, std::string_view text) {
    add_control(id, {.kind = ControlKind::Label, .rect = rect, .text = std::string(text)});
}

void ScriptedToolkit::add_field(int id, Rect rect, std::string_view text) {
    add_control(id, {.kind = ControlKind::Field, .rect = rect, .text = std::string(text)});
}

void ScriptedToolkit::add_button(int id, Rect rect, std::string_view text) {
    add_control(id, {.kind = ControlKind::Button, .rect = rect, .text = std::string(text)});
}

void ScriptedToolkit::add_list(int id, Rect rect) {
    add_control(id, {.kind = ControlKind::List, .rect = rect});
}

void ScriptedToolkit::add_list_item(int list, std::string_view text, int picture, std::string_view name) {
    if (Control* control = mutable_control(list, ControlKind::List)) {
        // An empty name falls back to the item's text.
        control->items.push_back({std::string(text), picture, std::string(name.empty() ? text : name)});
    }
}

void ScriptedToolkit::add_image(int id, Rect rect, int picture) {
    add_control(id, {.kind = ControlKind::Image, .rect = rect, .picture = picture});
}

std::optional<std::string> ScriptedToolkit::field_text(int id) {
    const Control* field = mutable_control(id, ControlKind::Field);
    return field == nullptr ? std::nullopt : std::optional<std::string>(field->text);
}

int ScriptedToolkit::selected_item(int list) {
    const Control* control = mutable_control(list, ControlKind::List);
    return control == nullptr ? -1 : control->selected;
}

std::optional<std::string> ScriptedToolkit::selected_text(int list) {
    const Control* control = mutable_control(list, ControlKind::List);
    if (control == nullptr || control->selected < 0) return std::nullopt;
    // The index is in range because pick and select_item store only valid positions, and items are
    // only ever appended.
    return control->items[static_cast<std::size_t>(control->selected)].text;
}

void ScriptedToolkit::select_item(int list, int position) {
    Control* control = mutable_control(list, ControlKind::List);
    if (control == nullptr) return;
    const bool valid = position >= 0 && static_cast<std::size_t>(position) < control->items.size();
    // Unlike pick, a selection made by the program queues no event. An out-of-range position
    // clears the selection to -1.
    control->selected = valid ? position : -1;
}

void ScriptedToolkit::set_picture(int id, std::span<const unsigned char> png) {
    // A PNG that fails to decode leaves the earlier picture under id untouched.
    if (auto picture = resources::decode_png(png)) pictures_[id] = std::move(*picture);
}

void ScriptedToolkit::load_font(int id, std::string_view face, int points, bool bold) {
    fonts_[id] = {std::string(face), points, bold};
}

void ScriptedToolkit::set_font(int control, int font) {
    const auto it = controls_.find(control);
    // A font id that has not been loaded is ignored, leaving the control's font as it was.
    if (it != controls_.end() && fonts_.count(font) != 0) it->second.font = font;
}

void ScriptedToolkit::set_text_colour(int control, std::uint32_t rgb) {
    const auto it = controls_.find(control);
    if (it != controls_.end()) it->second.colour = rgb;
}

void ScriptedToolkit::set_accessible_name(int control, std::string_view name, int label) {
    const auto it = controls_.find(control);
    if (it == controls_.end()) return;
    it->second.accessible_name = std::string(name);
    it->second.label = label;
}

void ScriptedToolkit::set_accessible_description(int control, std::string_view text) {
    const auto it = controls_.find(control);
    if (it != controls_.end()) it->second.accessible_description = std::string(text);
}

void ScriptedToolkit::set_label_role(int label, LabelRole role) {
    if (Control* found = mutable_control(label, ControlKind::Label)) found->role = role;
}

void ScriptedToolkit::add_menu_bar(int id, int window) {
    if (windows_.count(window) == 0) return;
    // Only one menu bar is kept at a time: a new bar replaces the id, its window and all titles. A
    // bar for a window that is not open is ignored.
    menu_bar_ = id;
    menu_window_ = window;
    menu_.clear();
}

void ScriptedToolkit::add_menu_title(int bar, std::string_view text) {
    if (bar == menu_bar_) menu_.push_back({std::string(text), {}});
}

void ScriptedToolkit::add_menu_item(int bar, int item, std::string_view text) {
    // Items given before any title, or for another bar, are dropped.
    if (bar == menu_bar_ && !menu_.empty()) menu_.back().items.emplace_back(item, std::string(text));
}

Event ScriptedToolkit::wait_event() {
    // Queued events are served before the feed runs. A feed call that queues nothing is followed
    // by another call. With no feed, or a feed that returns false, the wait ends by throwing
    // Stopped.
    while (queue_.empty()) {
        if (!feed_ || !feed_(*this)) throw Stopped{};
    }
    const Event event = queue_.front();
    queue_.pop_front();
    return event;
}

void ScriptedToolkit::show_result(std::string_view title, std::string_view text) {
    // Returns at once instead of waiting for a dismissal; the observer receives copies of both
    // strings.
    if (observer_ != nullptr) observer_->box(std::string(title), std::string(text));
}

void ScriptedToolkit::release_all() {
    // Everything is dropped without telling the observer that the windows closed.
    windows_.clear();
    controls_.clear();
    pictures_.clear();
    fonts_.clear();
    queue_.clear();
    menu_.clear();
    menu_bar_ = -1;
    menu_window_ = -1;
    current_window_ = -1;
}

}  // namespace sparvik::frame
