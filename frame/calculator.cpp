// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/calculator.h"

#include <algorithm>

#include "numbers/number_text.h"

namespace sparvik::frame {
namespace {

// Linear search for the first control with this id, so with duplicate ids the earlier row wins;
// nullptr when no row has it.
const Control* find(std::span<const Control> controls, int id) {
    const auto it = std::find_if(controls.begin(), controls.end(), [id](const Control& c) { return c.id == id; });
    return it == controls.end() ? nullptr : &*it;
}

// The layout table followed by the standard buttons, in creation order.
std::vector<Control> controls_of(const Calculator& calculator) {
    // The result is copied, not a view, because the standard buttons are appended to it; run keeps
    // this vector and Form spans it, so it must outlive the loop.
    std::vector<Control> controls(calculator.layout.begin(), calculator.layout.end());
    if (const auto& buttons = calculator.buttons) {
        const std::pair<Kind, std::string_view> standard[] = {
            {Kind::Example, "Exempel"}, {Kind::Compute, "Beräkna"}, {Kind::Reset, "Nollställ"}, {Kind::Close, "Stäng"}};
        // Each button sits one step further down and one id higher: with first_id 50 and y 200,
        // "Exempel" is 50 at y 200, "Beräkna" 51 at 230, "Nollställ" 52 at 260 and "Stäng" 53 at
        // 290, all at x 120 and 100 wide.
        int offset = 0;
        for (const auto& [kind, text] : standard) {
            controls.push_back(
                {kind, buttons->first_id + offset, 120, buttons->y + 30 * offset, 100, buttons->height, text});
            ++offset;
        }
    }
    return controls;
}

const Control* find_label(std::span<const Control> controls, int id) {
    // A negative id, the default -1, means no reference; a row that exists but is not a Label
    // counts as no label too.
    const Control* found = id >= 0 ? find(controls, id) : nullptr;
    return found != nullptr && found->kind == Kind::Label ? found : nullptr;
}

// A screen reader names a field or list by its label, after the heading of
// its group where it has one; a list without a label by its first item. A
// field's side note is read as its description.
void name_for_reader(Toolkit& toolkit, std::span<const Control> controls, const Control& control) {
    // The heading is only used together with a label. A heading "Ledare 1" and a label "Längd"
    // give "Ledare 1, Längd"; with no label, a list takes its first item's text and a field an
    // empty name.
    const Control* label = find_label(controls, control.label);
    std::string name;
    if (label != nullptr) {
        if (const Control* heading = find_label(controls, control.heading)) name = std::string(heading->text) + ", ";
        name += label->text;
    } else if (control.kind == Kind::List && !control.items.empty()) {
        name = control.items.front().text;
    }
    // The label's id goes along so the toolkit can tie the label to the control; -1 when there is
    // none.
    toolkit.set_accessible_name(control.id, name, label != nullptr ? label->id : -1);
    if (control.kind != Kind::Field) return;
    // Any label, in table order, whose note_to names this field is passed as its description.
    for (const Control& other : controls) {
        if (other.kind == Kind::Label && other.note_to == control.id)
            toolkit.set_accessible_description(control.id, other.text);
    }
}

// The text is a separate argument so Form::refill can re-create the field with other text; naming
// runs again because the widget is new.
void create_field(Toolkit& toolkit, std::span<const Control> controls, const Control& field, std::string_view text) {
    toolkit.add_field(field.id, field.rect(), text);
    name_for_reader(toolkit, controls, field);
}

void create(Toolkit& toolkit, std::span<const Control> controls, const Control& control) {
    switch (control.kind) {
        case Kind::Label: toolkit.add_label(control.id, control.rect(), control.text); break;
        case Kind::Field: create_field(toolkit, controls, control, control.text); break;
        case Kind::List:
            toolkit.add_list(control.id, control.rect());
            for (const ListItem& item : control.items) {
                toolkit.add_list_item(control.id, item.text, item.picture, item.name);
            }
            // Selection comes after all items exist; -1 selects nothing.
            toolkit.select_item(control.id, control.selected);
            name_for_reader(toolkit, controls, control);
            break;
        case Kind::Button:
        case Kind::Example:
        case Kind::Compute:
        case Kind::Reset:
        case Kind::Close: toolkit.add_button(control.id, control.rect(), control.text); break;
    }
    // Font and colour are applied after creation, to any kind of control; font -1 and an absent
    // colour leave the defaults.
    if (control.font >= 0) toolkit.set_font(control.id, control.font);
    if (control.colour) toolkit.set_text_colour(control.id, *control.colour);
}

// With example true, only fields that have an example text are touched. With false, every field
// returns to its opening text.
void refill_fields(Form& form, std::span<const Control> controls, bool example) {
    for (const Control& control : controls) {
        if (control.kind != Kind::Field) continue;
        if (!example) {
            form.refill(control.id, control.text);
        } else if (control.example) {
            form.refill(control.id, *control.example);
        }
    }
}

}  // namespace

std::string window_title(std::string_view name, std::string_view suffix) {
    std::string title(name);
    title += "()";
    title += numbers::blanks(30);
    title += suffix;
    return title;
}

// Reads the field's text through the toolkit and hands it to read_number.
float Form::number(int field) const {
    return numbers::read_number(toolkit_.field_text(field));
}

std::optional<std::string> Form::text(int field) const {
    return toolkit_.field_text(field);
}

int Form::selected(int list) const {
    return toolkit_.selected_item(list);
}

std::optional<std::string> Form::selected_text(int list) const {
    return toolkit_.selected_text(list);
}

void Form::select(int list, int position) {
    toolkit_.select_item(list, position);
}

void Form::refill(int field, std::string_view text) {
    // An id not in the table does nothing; otherwise the field is rebuilt at its own rectangle.
    if (const Control* control = find(controls_, field)) create_field(toolkit_, controls_, *control, text);
}

void Form::result(std::string_view title, std::string_view text) {
    toolkit_.show_result(title, text);
}

void run(Shell& shell, const Calculator& calculator) {
    Toolkit& toolkit = shell.toolkit;
    toolkit.open_window(calculator.window, window_title(calculator.name, shell.title_suffix), shell.opened_as);
    // Fonts and pictures are loaded before any control is created, since create sets fonts by id
    // and list items name pictures by id.
    for (const Font& font : calculator.fonts) toolkit.load_font(font.id, font.face, font.points, font.bold);
    for (const EmbeddedPicture& picture : calculator.pictures) toolkit.set_picture(picture.id, picture.png);
    const std::vector<Control> controls = controls_of(calculator);
    for (const Control& control : controls) create(toolkit, controls, control);
    // The line right after the window, at its top, tells what to do in it.
    if (const Control* line = find(controls, calculator.window + 1); line != nullptr && line->kind == Kind::Label) {
        toolkit.set_label_role(line->id, Toolkit::LabelRole::Description);
    }
    for (const Control& control : controls) {
        // A heading shared by several rows is given the role once per row that names it.
        if (find_label(controls, control.heading) != nullptr)
            toolkit.set_label_role(control.heading, Toolkit::LabelRole::Heading);
    }

    // Form's span points into controls, which stays alive until run returns.
    Form form(toolkit, controls);
    for (;;) {
        const Event event = toolkit.wait_event();
        if (event.kind != Event::Kind::Control) continue;  // menu items and close boxes are lost
        const Control* control = find(controls, event.id);
        // Events from ids outside the table are dropped.
        if (control == nullptr) continue;
        switch (control->kind) {
            case Kind::Example:
                // The hook runs before the fields are overwritten, so it still sees what the user
                // typed.
                if (calculator.before_example) calculator.before_example(form);
                refill_fields(form, controls, true);
                break;
            case Kind::Compute:
                if (calculator.compute) calculator.compute(form);
                break;
            case Kind::Reset:
                if (calculator.before_reset) calculator.before_reset(form);
                refill_fields(form, controls, false);
                break;
            // The only way out of the loop: the window is closed before returning.
            case Kind::Close: toolkit.close_window(calculator.window); return;
            case Kind::Button:
            case Kind::List:
                if (calculator.on_control) calculator.on_control(form, control->id);
                break;
            case Kind::Label:
            case Kind::Field: break;  // typing and focus changes
        }
    }
}

}  // namespace sparvik::frame
