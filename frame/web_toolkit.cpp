// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/web_toolkit.h"

#include <emscripten.h>

#include <cstddef>
#include <cstdlib>
#include <limits>
#include <memory>

#include "frame/web_protocol.h"
#include "numbers/number_text.h"

// Texts cross as pointer and byte length: a string_view has no terminator.
// Texts coming back are allocated by the page with malloc.

// clang-format off
EM_JS(void, page_open_window, (int id, const char* title, int length, const char* name, int name_length), {
    SparvikPage.openWindow(id, UTF8ToString(title, length), UTF8ToString(name, name_length));
});
EM_JS(void, page_close_window, (int id), { SparvikPage.closeWindow(id); });
// kind is a page::ControlKind number; a list passes an empty text.
EM_JS(void, page_add_control, (int kind, int id, int x, int y, int width, int height, const char* text, int length), {
    SparvikPage.addControl(kind, id, x, y, width, height, UTF8ToString(text, length));
});
// Only the picture's id crosses, not its bytes.
EM_JS(void, page_add_image, (int id, int x, int y, int width, int height, int picture), {
    SparvikPage.addImage(id, x, y, width, height, picture);
});
EM_JS(void, page_add_list_item, (int list, const char* text, int text_length, int picture, const char* name,
                                 int name_length), {
    SparvikPage.addListItem(list, UTF8ToString(text, text_length), picture, UTF8ToString(name, name_length));
});
// A field's text or a list's selected text (page::TextOf), copied into
// memory the caller frees; null when there is none.
EM_JS(char*, page_text, (int of, int id), {
    const text = of === SparvikProtocol.TextOf.list ? SparvikPage.selectedText(id) : SparvikPage.fieldText(id);
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
// The page's answer is returned unchanged, -1 included.
EM_JS(int, page_selected_item, (int list), { return SparvikPage.selectedItem(list); });
EM_JS(void, page_select_item, (int list, int position), { SparvikPage.selectItem(list, position); });
// The PNG's bytes as they are: the browser decodes them.
EM_JS(void, page_set_picture, (int id, const unsigned char* png, int size), {
    SparvikPage.setPicture(id, HEAPU8.slice(png, png + size));
});
// bold crosses as 0 or 1 and becomes a boolean again on the page through bold !== 0.
EM_JS(void, page_load_font, (int id, const char* face, int length, int points, int bold), {
    SparvikPage.loadFont(id, UTF8ToString(face, length), points, bold !== 0);
});
EM_JS(void, page_set_font, (int control, int font), { SparvikPage.setFont(control, font); });
EM_JS(void, page_set_text_colour, (int control, int r, int g, int b), { SparvikPage.setTextColour(control, r, g, b); });
EM_JS(void, page_set_accessible_name, (int control, const char* name, int length, int label), {
    SparvikPage.setAccessibleName(control, UTF8ToString(name, length), label);
});
EM_JS(void, page_set_accessible_description, (int control, const char* text, int length), {
    SparvikPage.setAccessibleDescription(control, UTF8ToString(text, length));
});
// role: 0 describes its window, 1 heads a group.
EM_JS(void, page_set_label_role, (int label, int role), { SparvikPage.setLabelRole(label, role); });
EM_JS(void, page_add_menu_bar, (int id, int window), { SparvikPage.addMenuBar(id, window); });
EM_JS(void, page_add_menu_title, (int bar, const char* text, int length), {
    SparvikPage.addMenuTitle(bar, UTF8ToString(text, length));
});
EM_JS(void, page_add_menu_item, (int bar, int item, const char* text, int length), {
    SparvikPage.addMenuItem(bar, item, UTF8ToString(text, length));
});
// The next event packed in one array of three: kind, id, window.
EM_ASYNC_JS(void, page_wait_event, (int* event), {
    const next = await SparvikPage.nextEvent();
    HEAP32[(event >> 2) + 0] = next.kind;
    HEAP32[(event >> 2) + 1] = next.id;
    HEAP32[(event >> 2) + 2] = next.window;
});
// EM_ASYNC_JS suspends the calling WebAssembly code until the page's promise resolves, so this
// returns only after the box is dismissed.
EM_ASYNC_JS(void, page_show_result, (const char* title, int title_length, const char* text, int text_length), {
    await SparvikPage.showResult(UTF8ToString(title, title_length), UTF8ToString(text, text_length));
});
EM_JS(void, page_release_all, (), { SparvikPage.releaseAll(); });
// clang-format on

namespace sparvik::frame {
namespace {

// The byte length as the int each bridge takes.
int length(std::string_view text) {
    return static_cast<int>(text.size());
}

// Texts from page_text were allocated with _malloc on the page, so they are released with
// std::free.
struct FreeText {
    void operator()(char* text) const { std::free(text); }
};

// Takes ownership of a page text. Null, meaning no such field or no selection, becomes nullopt.
// Otherwise the text is copied through numbers::valid_utf8 before the unique_ptr frees the buffer
// on return.
std::optional<std::string> taken(char* text) {
    if (text == nullptr) return std::nullopt;
    const std::unique_ptr<char, FreeText> owned(text);
    return numbers::valid_utf8(owned.get());
}

// Labels, fields, buttons and lists share one bridge, told apart by their page::ControlKind
// number, with the rectangle spread into four ints.
void add_control(page::ControlKind kind, int id, Rect rect, std::string_view text) {
    page_add_control(static_cast<int>(kind), id, rect.x, rect.y, rect.width, rect.height, text.data(), length(text));
}

}  // namespace

void WebToolkit::open_window(int id, std::string_view title, std::string_view name) {
    page_open_window(id, title.data(), length(title), name.data(), length(name));
}

void WebToolkit::close_window(int id) {
    page_close_window(id);
}

void WebToolkit::add_label(int id, Rect rect, std::string_view text) {
    add_control(page::ControlKind::label, id, rect, text);
}

void WebToolkit::add_field(int id, Rect rect, std::string_view text) {
    add_control(page::ControlKind::field, id, rect, text);
}

void WebToolkit::add_button(int id, Rect rect, std::string_view text) {
    add_control(page::ControlKind::button, id, rect, text);
}

void WebToolkit::add_list(int id, Rect rect) {
    add_control(page::ControlKind::list, id, rect, {});
}

void WebToolkit::add_list_item(int list_id, std::string_view text, int picture, std::string_view name) {
    // The empty name is replaced by the text before crossing, so the page always receives a name.
    if (name.empty()) name = text;
    page_add_list_item(list_id, text.data(), length(text), picture, name.data(), length(name));
}

void WebToolkit::add_image(int id, Rect rect, int picture) {
    page_add_image(id, rect.x, rect.y, rect.width, rect.height, picture);
}

std::optional<std::string> WebToolkit::field_text(int id) {
    // Both text queries use one bridge, told apart by the page::TextOf number.
    return taken(page_text(static_cast<int>(page::TextOf::field), id));
}

int WebToolkit::selected_item(int list_id) {
    return page_selected_item(list_id);
}

std::optional<std::string> WebToolkit::selected_text(int list_id) {
    return taken(page_text(static_cast<int>(page::TextOf::list), list_id));
}

void WebToolkit::select_item(int list_id, int position) {
    page_select_item(list_id, position);
}

// An oversized span returns without calling the page, so the earlier picture under id stays, as
// with a PNG that does not decode.
void WebToolkit::set_picture(int id, std::span<const unsigned char> png) {
    if (png.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return;  // no PNG the page could take
    page_set_picture(id, png.data(), static_cast<int>(png.size()));
}

void WebToolkit::load_font(int id, std::string_view face, int points, bool bold) {
    page_load_font(id, face.data(), length(face), points, bold ? 1 : 0);
}

void WebToolkit::set_font(int control, int font) {
    page_set_font(control, font);
}

void WebToolkit::set_text_colour(int control, std::uint32_t rgb) {
    // For example, 0x804020 splits into red 0x20 = 32, green 0x40 = 64 and blue 0x80 = 128.
    const Rgb parts = rgb_parts(rgb);
    page_set_text_colour(control, parts.red, parts.green, parts.blue);
}

void WebToolkit::set_accessible_name(int control, std::string_view name, int label_id) {
    page_set_accessible_name(control, name.data(), length(name), label_id);
}

void WebToolkit::set_accessible_description(int control, std::string_view text) {
    page_set_accessible_description(control, text.data(), length(text));
}

void WebToolkit::set_label_role(int label_id, LabelRole role) {
    // Description crosses as 0 and Heading as 1, the numbers the page's role comment gives.
    page_set_label_role(label_id, role == LabelRole::Heading ? 1 : 0);
}

void WebToolkit::add_menu_bar(int id, int window) {
    page_add_menu_bar(id, window);
}

void WebToolkit::add_menu_title(int bar, std::string_view text) {
    page_add_menu_title(bar, text.data(), length(text));
}

void WebToolkit::add_menu_item(int bar, int item, std::string_view text) {
    page_add_menu_item(bar, item, text.data(), length(text));
}

Event WebToolkit::wait_event() {
    // The page writes kind, id and window into these three ints through HEAP32, whose index is the
    // byte address shifted right by 2.
    int next[3] = {};
    page_wait_event(next);
    Event event;
    // A kind number outside page::EventKind becomes Other, and id and window are still copied.
    switch (static_cast<page::EventKind>(next[0])) {
        case page::EventKind::control: event.kind = Event::Kind::Control; break;
        case page::EventKind::menu: event.kind = Event::Kind::Menu; break;
        case page::EventKind::close: event.kind = Event::Kind::Close; break;
        default: event.kind = Event::Kind::Other; break;
    }
    event.id = next[1];
    event.window = next[2];
    return event;
}

void WebToolkit::show_result(std::string_view title, std::string_view text) {
    page_show_result(title.data(), length(title), text.data(), length(text));
}

void WebToolkit::release_all() {
    page_release_all();
}

}  // namespace sparvik::frame
