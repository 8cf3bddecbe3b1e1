// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32_toolkit.h"

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frame/win32_pictures.h"

namespace sparvik::frame {
namespace {

constexpr wchar_t window_class[] = L"SparvikWindow";
constexpr wchar_t image_class[] = L"SparvikImage";
constexpr int client_width = 800;
constexpr int client_height = 600;
constexpr UINT base_dpi = 96;

std::wstring wide(std::string_view text) {
    if (text.empty()) return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0) return {};
    std::wstring out(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length);
    return out;
}

// A lone surrogate the user typed becomes U+FFFD.
std::string utf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), length, nullptr, nullptr);
    return out;
}

std::wstring window_text(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(hwnd, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(0, copied)));
    return text;
}

// The DPI functions of Windows 10, looked up at run time so that the
// program also starts where they are missing; 96 DPI then.
template <class Function>
Function user32_function(const char* name) {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) return nullptr;
    // Through a plain function pointer, the one cast that the compiler
    // accepts between unrelated function types.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(user32, name)));
}

struct Dpi {
    UINT(WINAPI* for_window)(HWND) = user32_function<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    UINT(WINAPI* for_system)() = user32_function<UINT(WINAPI*)()>("GetDpiForSystem");
    BOOL(WINAPI* adjust)
    (LPRECT, DWORD, BOOL, DWORD,
     UINT) = user32_function<BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    BOOL(WINAPI* parameters)
    (UINT, UINT, PVOID, UINT,
     UINT) = user32_function<BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT)>("SystemParametersInfoForDpi");
    int(WINAPI* metrics)(int, UINT) = user32_function<int(WINAPI*)(int, UINT)>("GetSystemMetricsForDpi");

    UINT system() const {
        const UINT dpi = for_system != nullptr ? for_system() : 0;
        return dpi != 0 ? dpi : base_dpi;
    }
    UINT window(HWND hwnd) const {
        const UINT dpi = for_window != nullptr ? for_window(hwnd) : 0;
        return dpi != 0 ? dpi : system();
    }
    int metric(int index, UINT dpi) const {
        return metrics != nullptr ? metrics(index, dpi)
                                  : MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(system()));
    }
};

const Dpi& dpi_functions() {
    static const Dpi functions;
    return functions;
}

int scaled(int pixels, UINT dpi) {
    return MulDiv(pixels, static_cast<int>(dpi), static_cast<int>(base_dpi));
}

RECT scaled(Rect rect, UINT dpi) {
    const int left = scaled(rect.x, dpi);
    const int top = scaled(rect.y, dpi);
    return {left, top, left + scaled(rect.width, dpi), top + scaled(rect.height, dpi)};
}

// A closed list as high as its table rectangle: its selection field is the
// rest inside the border.
void fit_closed_list(HWND list, Rect rect, UINT dpi) {
    const int field = std::max(1, scaled(rect.height, dpi) - scaled(6, dpi));
    SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
}

// WCAG's relative luminance and contrast ratio, for a label's colour
// against the button face (black on a dark high-contrast face is not read).
double luminance(COLORREF colour) {
    const auto channel = [](unsigned value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(GetRValue(colour)) + 0.7152 * channel(GetGValue(colour)) +
           0.0722 * channel(GetBValue(colour));
}

double contrast(COLORREF a, COLORREF b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A lone carriage return starts a new line too; the box gets line feeds only.
std::wstring box_text(std::string_view text) {
    std::wstring in = wide(text);
    std::wstring out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == L'\r') {
            out += L'\n';
            if (i + 1 < in.size() && in[i + 1] == L'\n') ++i;
        } else {
            out += in[i];
        }
    }
    return out;
}

enum class ControlKind { Label, Field, Button, List, Image };

struct ListEntry {
    std::wstring text;    // what the list shows beside the picture
    std::wstring spoken;  // what a screen reader says, if not the text
    int picture = -1;

    // A list that draws its items keeps what a screen reader says as the
    // item's string; a plain one shows its string.
    const std::wstring& string(bool owner_drawn) const { return owner_drawn && !spoken.empty() ? spoken : text; }
};

struct Control {
    HWND hwnd = nullptr;
    int window = 0;
    ControlKind kind = ControlKind::Label;
    Rect rect;
    int font = -1;
    std::optional<COLORREF> colour;
    // Lists: their items, and whether they draw pictures themselves.
    std::vector<ListEntry> items;
    bool owner_drawn = false;
    bool pick_reported = false;  // a CBN_SELENDOK whose CBN_SELCHANGE is still to come
    int picture = -1;            // images
};

struct Window {
    HWND hwnd = nullptr;
    UINT dpi = base_dpi;
    std::vector<int> controls;  // creation order: the Tab order
    int focus = -1;             // the control that had the focus when the window was last left
    HMENU menu = nullptr;
};

struct TableFont {
    std::wstring face;
    int points = 0;
    bool bold = false;
    friend bool operator==(const TableFont&, const TableFont&) = default;
};

struct MenuBar {
    HMENU menu = nullptr;
    int window = 0;
    HMENU last_title = nullptr;
};

}  // namespace

struct Win32Toolkit::State {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    std::map<int, Window> windows;
    std::map<int, Control> controls;
    std::map<int, MenuBar> menu_bars;
    struct Source {
        std::span<const unsigned char> png;
        win32::Size size;  // as the picture gives it, at 96 DPI
    };
    std::map<int, Source> pictures;
    // Decoded pictures by identifier and drawn size.
    std::map<std::tuple<int, int, int>, HBITMAP> bitmaps;
    std::map<int, TableFont> fonts;
    std::map<std::pair<int, UINT>, HFONT> font_handles;  // by font (-1: the message font) and DPI
    std::deque<Event> queue;
    std::function<void()> idle;
    int current_window = -1;
    int hidden_window = -1;  // opened, shown once the program next waits
    int measure_height = 0;  // the item height the next owner-drawn list asks for
    bool stopped = false;
    bool destroying = false;

    void enqueue(Event event) noexcept {
        try {
            queue.push_back(event);
        } catch (...) {
            // No memory for one more event: the action is lost, as a click
            // on a busy program may be.
        }
    }

    Window* window_of(HWND hwnd) {
        for (auto& entry : windows) {
            if (entry.second.hwnd == hwnd) return &entry.second;
        }
        return nullptr;
    }
    int window_id(HWND hwnd) const {
        for (const auto& entry : windows) {
            if (entry.second.hwnd == hwnd) return entry.first;
        }
        return -1;
    }
    // The control behind a child window, if it is still the one under its id.
    Control* control_of(HWND hwnd) {
        if (hwnd == nullptr) return nullptr;
        const auto found = controls.find(GetDlgCtrlID(hwnd));
        return found != controls.end() && found->second.hwnd == hwnd ? &found->second : nullptr;
    }
    Control* find(int id, ControlKind kind) {
        const auto found = controls.find(id);
        return found != controls.end() && found->second.kind == kind ? &found->second : nullptr;
    }

    struct PendingList {
        int id = 0;
        Rect rect;
        std::vector<ListEntry> items;
    };
    std::optional<PendingList> pending_list;  // added, its items still coming

    // The state with any list still to be made made.
    State& live() {
        if (pending_list) {
            PendingList list = std::move(*pending_list);
            pending_list.reset();
            realize_list(list.id, list.rect, std::move(list.items));
        }
        return *this;
    }
    void realize_list(int id, Rect rect, std::vector<ListEntry> items);
    int item_height(const std::vector<ListEntry>& items, UINT dpi);
    UINT dpi_for(int id) const {
        const auto existing = controls.find(id);
        const auto window = windows.find(existing != controls.end() ? existing->second.window : current_window);
        return window != windows.end() ? window->second.dpi : base_dpi;
    }
    HFONT font(int id, UINT dpi);
    HBITMAP bitmap(int picture, win32::Size size);
    win32::Size picture_size(int picture, UINT dpi);
    void apply_font(const Control& control, UINT dpi);
    void place(int id, ControlKind kind, Rect rect, const wchar_t* cls, DWORD style, DWORD ex_style,
               const std::wstring& text);
    void layout(Window& window, UINT dpi);
    void show_pending();
    void dispatch(MSG& msg);
    void move_focus(HWND top, bool backwards);
    LRESULT command(HWND hwnd, WPARAM wparam, LPARAM lparam);
    void draw_item(const DRAWITEMSTRUCT& item);
    void destroy(HWND hwnd) {
        destroying = true;
        DestroyWindow(hwnd);
        destroying = false;
    }
};

namespace {

Win32Toolkit::State* state_of(HWND hwnd) {
    return reinterpret_cast<Win32Toolkit::State*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

LRESULT CALLBACK window_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    Win32Toolkit::State* state = state_of(hwnd);
    if (state == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
    switch (message) {
        case WM_CLOSE: {
            // The close box, the window menu and Alt+F4 only ask.
            const int id = state->window_id(hwnd);
            if (id >= 0) state->enqueue({Event::Kind::Close, id, id});
            return 0;
        }
        case WM_COMMAND: return state->command(hwnd, wparam, lparam);
        case WM_ACTIVATE: {
            Window* window = state->window_of(hwnd);
            if (window == nullptr) break;
            if (LOWORD(wparam) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                if (focus != nullptr && IsChild(hwnd, focus)) {
                    // A list's edit part or a child of a control counts as the control.
                    HWND control = focus;
                    while (GetParent(control) != hwnd) control = GetParent(control);
                    if (const Control* known = state->control_of(control)) window->focus = GetDlgCtrlID(known->hwnd);
                }
                return 0;
            }
            if (HIWORD(wparam) == 0 && window->focus >= 0) {
                const auto known = state->controls.find(window->focus);
                if (known != state->controls.end() && IsWindow(known->second.hwnd)) {
                    SetFocus(known->second.hwnd);
                    return 0;
                }
            }
            break;
        }
        case WM_CTLCOLORSTATIC: {
            const auto dc = reinterpret_cast<HDC>(wparam);
            const COLORREF face = GetSysColor(COLOR_BTNFACE);
            COLORREF text = GetSysColor(COLOR_BTNTEXT);
            if (const Control* label = state->control_of(reinterpret_cast<HWND>(lparam));
                label != nullptr && label->colour && contrast(*label->colour, face) >= 4.5) {
                text = *label->colour;
            }
            SetTextColor(dc, text);
            SetBkColor(dc, face);
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        case WM_MEASUREITEM: {
            auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lparam);
            if (measure->CtlType != ODT_COMBOBOX || state->measure_height <= 0) break;
            measure->itemHeight = static_cast<UINT>(state->measure_height);
            return TRUE;
        }
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
            if (item->CtlType != ODT_COMBOBOX) break;
            state->draw_item(*item);
            return TRUE;
        }
        case WM_DPICHANGED: {
            Window* window = state->window_of(hwnd);
            if (window == nullptr) break;
            const auto* suggested = reinterpret_cast<const RECT*>(lparam);
            SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                         suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
            state->layout(*window, HIWORD(wparam));
            return 0;
        }
        case WM_ENDSESSION:
            if (wparam != 0) state->stopped = true;
            return 0;
        case WM_DESTROY:
            // Destroyed by anyone but the program: nothing more will come.
            if (!state->destroying) {
                state->stopped = true;
                PostQuitMessage(0);
            }
            return 0;
        default: break;
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

// A decoded picture drawn with its alpha at x, y; false without one.
bool draw_picture(HDC dc, HBITMAP bitmap, int x, int y, win32::Size size) {
    if (bitmap == nullptr) return false;
    const HDC memory = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, x, y, size.width, size.height, memory, 0, 0, size.width, size.height, blend);
    SelectObject(memory, old);
    DeleteDC(memory);
    return true;
}

// An image control: the picture drawn with its alpha over the button face.
// It takes no focus, and clicks on it do nothing.
LRESULT CALLBACK image_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message != WM_PAINT) return DefWindowProcW(hwnd, message, wparam, lparam);
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(hwnd, &paint);
    FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
    Win32Toolkit::State* state = state_of(GetParent(hwnd));
    const Control* image = state != nullptr ? state->control_of(hwnd) : nullptr;
    RECT client;
    GetClientRect(hwnd, &client);
    const win32::Size size{client.right, client.bottom};
    if (image != nullptr) draw_picture(dc, state->bitmap(image->picture, size), 0, 0, size);
    EndPaint(hwnd, &paint);
    return 0;
}

// A window with an 800 x 600 client area at `dpi`, centred on the primary
// screen, never above or left of it.
RECT centred_frame(DWORD style, UINT dpi) {
    RECT outer{0, 0, scaled(client_width, dpi), scaled(client_height, dpi)};
    if (const Dpi& functions = dpi_functions(); functions.adjust != nullptr) {
        functions.adjust(&outer, style, FALSE, 0, dpi);
    } else {
        AdjustWindowRectEx(&outer, style, FALSE, 0);
    }
    const LONG width = outer.right - outer.left;
    const LONG height = outer.bottom - outer.top;
    const LONG left = std::max(0L, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    const LONG top = std::max(0L, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
    return {left, top, left + width, top + height};
}

bool register_classes(HINSTANCE instance) {
    const Dpi& dpi = dpi_functions();
    const UINT system = dpi.system();
    WNDCLASSEXW top{};
    top.cbSize = sizeof top;
    top.lpfnWndProc = window_procedure;
    top.hInstance = instance;
    top.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    top.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    top.lpszClassName = window_class;
    // The icon in the caption and Alt+Tab, and the large one in the task bar.
    top.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, dpi.metric(SM_CXICON, system),
                                              dpi.metric(SM_CYICON, system), 0));
    top.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                dpi.metric(SM_CXSMICON, system), dpi.metric(SM_CYSMICON, system), 0));
    WNDCLASSEXW image{};
    image.cbSize = sizeof image;
    image.lpfnWndProc = image_procedure;
    image.hInstance = instance;
    image.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    image.lpszClassName = image_class;
    return RegisterClassExW(&top) != 0 && RegisterClassExW(&image) != 0;
}

}  // namespace

HFONT Win32Toolkit::State::font(int id, UINT dpi) {
    const auto key = std::make_pair(id, dpi);
    if (const auto found = font_handles.find(key); found != font_handles.end()) return found->second;
    LOGFONTW logical{};
    if (id < 0) {
        // The desktop's message font (Segoe UI 9 pt on current Windows) at this DPI.
        const Dpi& functions = dpi_functions();
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        if (functions.parameters != nullptr &&
            functions.parameters(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi) != 0) {
            logical = metrics.lfMessageFont;
        } else if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) != 0) {
            logical = metrics.lfMessageFont;
            logical.lfHeight = MulDiv(logical.lfHeight, static_cast<int>(dpi), static_cast<int>(functions.system()));
        } else {
            GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof logical, &logical);
        }
    } else {
        const auto wanted = fonts.find(id);
        if (wanted == fonts.end()) return nullptr;
        logical.lfHeight = -MulDiv(wanted->second.points, static_cast<int>(dpi), 72);
        logical.lfWeight = wanted->second.bold ? FW_BOLD : FW_NORMAL;
        logical.lfCharSet = DEFAULT_CHARSET;
        logical.lfQuality = CLEARTYPE_QUALITY;
        lstrcpynW(logical.lfFaceName, wanted->second.face.c_str(), LF_FACESIZE);
    }
    const HFONT handle = CreateFontIndirectW(&logical);
    font_handles[key] = handle;
    return handle;
}

void Win32Toolkit::State::apply_font(const Control& control, UINT dpi) {
    HFONT handle = control.font >= 0 ? font(control.font, dpi) : nullptr;
    if (handle == nullptr) handle = font(-1, dpi);
    SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(handle), FALSE);
}

win32::Size Win32Toolkit::State::picture_size(int picture, UINT dpi) {
    const auto source = pictures.find(picture);
    if (source == pictures.end()) return {};
    const win32::Size size = source->second.size;
    return {scaled(size.width, dpi), scaled(size.height, dpi)};
}

HBITMAP Win32Toolkit::State::bitmap(int picture, win32::Size size) {
    const auto key = std::make_tuple(picture, size.width, size.height);
    if (const auto found = bitmaps.find(key); found != bitmaps.end()) return found->second;
    const auto source = pictures.find(picture);
    if (source == pictures.end()) return nullptr;
    HBITMAP decoded = win32::decode_picture(source->second.png, size);
    if (decoded != nullptr) bitmaps[key] = decoded;
    return decoded;
}

// Creates the control in the window new controls go to, or, under an
// identifier in use, in place of the old one: same window, same place in
// the Tab order, and the focus if the old one had it.
void Win32Toolkit::State::place(int id, ControlKind kind, Rect rect, const wchar_t* cls, DWORD style, DWORD ex_style,
                                const std::wstring& text) {
    const auto existing = controls.find(id);
    const int window_id = existing != controls.end() ? existing->second.window : current_window;
    const auto window = windows.find(window_id);
    if (window == windows.end()) return;
    const UINT dpi = window->second.dpi;
    const RECT box = scaled(rect, dpi);
    int height = static_cast<int>(box.bottom - box.top);
    if (kind == ControlKind::List) height += scaled(200, dpi);  // a combo box's height includes its open list
    const HWND hwnd = CreateWindowExW(ex_style, cls, text.c_str(), WS_CHILD | WS_VISIBLE | style, box.left, box.top,
                                      box.right - box.left, height, window->second.hwnd,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    if (hwnd == nullptr) return;
    Control control;
    control.hwnd = hwnd;
    control.window = window_id;
    control.kind = kind;
    control.rect = rect;
    if (existing != controls.end()) {
        const HWND old = existing->second.hwnd;
        const bool had_focus = GetFocus() == old || IsChild(old, GetFocus());
        SetWindowPos(hwnd, old, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        existing->second = control;
        destroy(old);
        if (had_focus) SetFocus(hwnd);
    } else {
        controls[id] = control;
        window->second.controls.push_back(id);
    }
    apply_font(controls[id], dpi);
}

// Everything at the window's new DPI: rectangles, fonts, list heights.
void Win32Toolkit::State::layout(Window& window, UINT dpi) {
    window.dpi = dpi;
    for (const int id : window.controls) {
        const Control& control = controls.at(id);
        const RECT box = scaled(control.rect, dpi);
        int height = static_cast<int>(box.bottom - box.top);
        if (control.kind == ControlKind::List) height += scaled(200, dpi);
        SetWindowPos(control.hwnd, nullptr, box.left, box.top, box.right - box.left, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        apply_font(control, dpi);
        if (control.kind == ControlKind::List && control.owner_drawn) {
            SendMessageW(control.hwnd, CB_SETITEMHEIGHT, 0, item_height(control.items, dpi));
        }
        if (control.kind == ControlKind::List) fit_closed_list(control.hwnd, control.rect, dpi);
    }
    InvalidateRect(window.hwnd, nullptr, TRUE);
}

// An owner-drawn list's items are as tall as its tallest picture.
int Win32Toolkit::State::item_height(const std::vector<ListEntry>& items, UINT dpi) {
    int height = scaled(20, dpi);
    for (const ListEntry& entry : items) height = std::max(height, picture_size(entry.picture, dpi).height);
    return height + scaled(2, dpi);
}

// Makes the list, or makes it again in its place, with these items; it
// draws them itself when any has a picture.
void Win32Toolkit::State::realize_list(int id, Rect rect, std::vector<ListEntry> items) {
    const bool drawn = std::any_of(items.begin(), items.end(), [](const ListEntry& e) { return e.picture >= 0; });
    const UINT dpi = dpi_for(id);
    const Control* old = find(id, ControlKind::List);
    const LRESULT selected = old != nullptr ? SendMessageW(old->hwnd, CB_GETCURSEL, 0, 0) : CB_ERR;
    measure_height = drawn ? item_height(items, dpi) : 0;
    place(id, ControlKind::List, rect, L"COMBOBOX",
          WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | (drawn ? CBS_OWNERDRAWFIXED | CBS_HASSTRINGS : 0U), 0, {});
    measure_height = 0;
    Control* list = find(id, ControlKind::List);
    if (list == nullptr) return;
    list->owner_drawn = drawn;
    for (const ListEntry& entry : items) {
        SendMessageW(list->hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.string(drawn).c_str()));
    }
    list->items = std::move(items);
    fit_closed_list(list->hwnd, rect, dpi);
    if (selected != CB_ERR) SendMessageW(list->hwnd, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void Win32Toolkit::State::show_pending() {
    if (hidden_window < 0) return;
    const auto window = windows.find(std::exchange(hidden_window, -1));
    if (window == windows.end()) return;
    // The bar's titles came after SetMenu, while the window was hidden:
    // without this the frame keeps the empty bar's height, none under Wine.
    if (window->second.menu != nullptr) DrawMenuBar(window->second.hwnd);
    ShowWindow(window->second.hwnd, SW_SHOW);
    SetForegroundWindow(window->second.hwnd);
}

// Tab into a window where no control has the focus: the first (or, with
// Shift, the last) control that takes it.
void Win32Toolkit::State::move_focus(HWND top, bool backwards) {
    const Window* window = window_of(top);
    if (window == nullptr) return;
    std::vector<HWND> stops;
    for (const int id : window->controls) {
        const Control& control = controls.at(id);
        if ((GetWindowLongPtrW(control.hwnd, GWL_STYLE) & WS_TABSTOP) != 0 && IsWindowEnabled(control.hwnd))
            stops.push_back(control.hwnd);
    }
    if (stops.empty()) return;
    const HWND next = backwards ? stops.back() : stops.front();
    SetFocus(next);
    // As the dialog manager does on Tab: a field's whole text is selected.
    if ((SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) SendMessageW(next, EM_SETSEL, 0, -1);
}

void Win32Toolkit::State::dispatch(MSG& msg) {
    const HWND top = msg.hwnd != nullptr ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (top != nullptr && window_of(top) != nullptr) {
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && GetFocus() == top) {
            move_focus(top, GetKeyState(VK_SHIFT) < 0);
            return;
        }
        // The numeric keypad's decimal key types "." whatever the keyboard
        // layout: a Swedish one gives ",", which would end the number.
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_DECIMAL) {
            if (const Control* field = control_of(msg.hwnd); field != nullptr && field->kind == ControlKind::Field) {
                SendMessageW(msg.hwnd, WM_CHAR, L'.', msg.lParam);
                return;
            }
        }
        // Enter presses nothing: the dialog manager would press the focused
        // button. Only an open list takes it, to choose its item.
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
            const HWND focus = GetFocus();
            const Control* list = control_of(focus);
            if (list != nullptr && list->kind == ControlKind::List &&
                SendMessageW(focus, CB_GETDROPPEDSTATE, 0, 0) != 0) {
                DispatchMessageW(&msg);
            }
            return;
        }
        // Tab and Shift+Tab in creation order, wrapping.
        if (IsDialogMessageW(top, &msg)) return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

LRESULT Win32Toolkit::State::command(HWND hwnd, WPARAM wparam, LPARAM lparam) {
    const int window = window_id(hwnd);
    const int id = LOWORD(wparam);
    const unsigned code = HIWORD(wparam);
    if (lparam == 0) {
        // The dialog manager's Enter (IDOK) and Esc (IDCANCEL) are no
        // commands of this program; menu items are numbered from 24 on.
        if (code == 0 && id != IDOK && id != IDCANCEL) enqueue({Event::Kind::Menu, id, window});
        return 0;
    }
    Control* control = control_of(reinterpret_cast<HWND>(lparam));
    if (control == nullptr) return 0;
    bool report = false;
    switch (control->kind) {
        case ControlKind::Button: report = code == BN_CLICKED; break;
        case ControlKind::Field: report = code == EN_CHANGE; break;
        case ControlKind::List:
            // A pick, also of the item already chosen, arrives as
            // CBN_SELENDOK and then CBN_SELCHANGE: one event for both. A
            // CBN_SELCHANGE alone (arrow keys in the closed list) is one too,
            // but not the steps of the arrow keys in the open list.
            if (code == CBN_SELENDOK) {
                report = true;
                control->pick_reported = true;
            } else if (code == CBN_SELCHANGE) {
                report = !std::exchange(control->pick_reported, false) &&
                         SendMessageW(control->hwnd, CB_GETDROPPEDSTATE, 0, 0) == 0;
            }
            break;
        case ControlKind::Label:
        case ControlKind::Image: break;
    }
    if (report) enqueue({Event::Kind::Control, id, control->window});
    return 0;
}

// A list item with its picture, fitted into the closed list's height, and
// its text after it.
void Win32Toolkit::State::draw_item(const DRAWITEMSTRUCT& item) {
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const Control* list = control_of(item.hwndItem);
    if (list == nullptr || item.itemID >= list->items.size()) return;
    const ListEntry& entry = list->items[item.itemID];
    const UINT dpi = windows.count(list->window) != 0 ? windows.at(list->window).dpi : base_dpi;
    const int margin = scaled(2, dpi);
    int left = item.rcItem.left + margin;
    const int room = item.rcItem.bottom - item.rcItem.top;
    win32::Size size = picture_size(entry.picture, dpi);
    if (size.height > room && size.height > 0) size = {size.width * room / size.height, room};
    const int top = item.rcItem.top + (room - size.height) / 2;
    if (size.width > 0 && draw_picture(item.hDC, bitmap(entry.picture, size), left, top, size)) {
        // A thin edge, so that a white swatch still shows on the white list.
        const RECT edge{left, top, left + size.width, top + size.height};
        FrameRect(item.hDC, &edge, GetSysColorBrush(COLOR_GRAYTEXT));
        left += size.width + margin;
    }
    RECT text = item.rcItem;
    text.left = left;
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawTextW(item.hDC, entry.text.c_str(), static_cast<int>(entry.text.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
    if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0)
        DrawFocusRect(item.hDC, &item.rcItem);
}

Win32Toolkit::Win32Toolkit() : state_(std::make_unique<State>()) {
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);  // the visual styles' versions of the standard controls
    if (!register_classes(state_->instance)) state_->stopped = true;
}

Win32Toolkit::~Win32Toolkit() {
    release_all();
    UnregisterClassW(window_class, state_->instance);
    UnregisterClassW(image_class, state_->instance);
}

void Win32Toolkit::open_window(int id, std::string_view title, std::string_view) {
    State& s = state_->live();
    if (s.windows.count(id) != 0) close_window(id);
    const Dpi& dpi = dpi_functions();
    constexpr DWORD style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;  // no minimise, maximise or sizing border
    // The caption carries the long title; a screen reader reads it too.
    UINT window_dpi = dpi.system();
    RECT outer = centred_frame(style, window_dpi);
    const HWND hwnd =
        CreateWindowExW(0, window_class, wide(title).c_str(), style, outer.left, outer.top, outer.right - outer.left,
                        outer.bottom - outer.top, nullptr, nullptr, s.instance, &s);
    if (hwnd == nullptr) return;
    // The primary screen's DPI may differ from the system's since logging in.
    if (const UINT actual = dpi.window(hwnd); actual != window_dpi) {
        window_dpi = actual;
        outer = centred_frame(style, window_dpi);
        SetWindowPos(hwnd, nullptr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    s.windows[id] = {hwnd, window_dpi, {}, -1, nullptr};
    s.current_window = id;
    // Shown once its controls are made, when the program next waits: it
    // then paints once, whole.
    s.show_pending();
    s.hidden_window = id;
}

void Win32Toolkit::close_window(int id) {
    State& s = state_->live();
    const auto it = s.windows.find(id);
    if (it == s.windows.end()) return;
    for (auto bar = s.menu_bars.begin(); bar != s.menu_bars.end();) {
        bar = bar->second.window == id ? s.menu_bars.erase(bar) : std::next(bar);
    }
    s.destroy(it->second.hwnd);  // its menu and controls with it
    for (const int control : it->second.controls) s.controls.erase(control);
    s.windows.erase(it);
    if (s.hidden_window == id) s.hidden_window = -1;
    s.queue.erase(std::remove_if(s.queue.begin(), s.queue.end(), [id](const Event& e) { return e.window == id; }),
                  s.queue.end());
    if (s.current_window == id) s.current_window = s.windows.empty() ? -1 : s.windows.rbegin()->first;
}

void Win32Toolkit::add_label(int id, Rect rect, std::string_view text) {
    // Word-wrapped, "&" shown as it is, and no line shown in part.
    state_->live().place(id, ControlKind::Label, rect, L"STATIC", SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL, 0,
                         wide(text));
}

void Win32Toolkit::add_field(int id, Rect rect, std::string_view text) {
    State& s = state_->live();
    s.place(id, ControlKind::Field, rect, L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, wide(text));
    if (Control* field = s.find(id, ControlKind::Field)) SendMessageW(field->hwnd, EM_SETLIMITTEXT, 0, 0);  // no limit
}

void Win32Toolkit::add_button(int id, Rect rect, std::string_view text) {
    // A plain push button: with no default button, Enter presses nothing.
    state_->live().place(id, ControlKind::Button, rect, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, wide(text));
}

// Made once its items are known, when the program next does anything
// else: whether it draws pictures decides how it is made.
void Win32Toolkit::add_list(int id, Rect rect) {
    state_->live().pending_list = State::PendingList{id, rect, {}};
}

void Win32Toolkit::add_list_item(int list_id, std::string_view text, int picture, std::string_view name) {
    State& s = *state_;
    ListEntry entry{wide(text), wide(name), picture >= 0 && s.pictures.count(picture) != 0 ? picture : -1};
    if (s.pending_list && s.pending_list->id == list_id) {
        s.pending_list->items.push_back(std::move(entry));
        return;
    }
    Control* list = s.live().find(list_id, ControlKind::List);
    if (list == nullptr) return;
    if (entry.picture >= 0 && !list->owner_drawn) {
        std::vector<ListEntry> items = list->items;
        items.push_back(std::move(entry));
        s.realize_list(list_id, list->rect, std::move(items));
        return;
    }
    SendMessageW(list->hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.string(list->owner_drawn).c_str()));
    list->items.push_back(std::move(entry));
}

void Win32Toolkit::add_image(int id, Rect rect, int picture) {
    State& s = state_->live();
    s.place(id, ControlKind::Image, rect, image_class, 0, 0, {});
    if (Control* image = s.find(id, ControlKind::Image)) image->picture = picture;
}

std::optional<std::string> Win32Toolkit::field_text(int id) {
    const Control* field = state_->live().find(id, ControlKind::Field);
    if (field == nullptr) return std::nullopt;
    return utf8(window_text(field->hwnd));
}

int Win32Toolkit::selected_item(int list_id) {
    const Control* list = state_->live().find(list_id, ControlKind::List);
    if (list == nullptr) return -1;
    const auto position = SendMessageW(list->hwnd, CB_GETCURSEL, 0, 0);
    return position == CB_ERR ? -1 : static_cast<int>(position);
}

std::optional<std::string> Win32Toolkit::selected_text(int list_id) {
    const int position = selected_item(list_id);
    if (position < 0) return std::nullopt;
    const Control* list = state_->live().find(list_id, ControlKind::List);
    if (list == nullptr || static_cast<std::size_t>(position) >= list->items.size()) return std::nullopt;
    return utf8(list->items[static_cast<std::size_t>(position)].text);
}

void Win32Toolkit::select_item(int list_id, int position) {
    const Control* list = state_->live().find(list_id, ControlKind::List);
    if (list == nullptr) return;
    const bool valid = position >= 0 && static_cast<std::size_t>(position) < list->items.size();
    SendMessageW(list->hwnd, CB_SETCURSEL, valid ? static_cast<WPARAM>(position) : static_cast<WPARAM>(-1), 0);
}

void Win32Toolkit::set_picture(int id, std::span<const unsigned char> png) {
    State& s = state_->live();
    const auto source = s.pictures.find(id);
    // The program's bytes never change: the same bytes are the same picture.
    if (source != s.pictures.end() && source->second.png.data() == png.data() &&
        source->second.png.size() == png.size()) {
        return;
    }
    const win32::Size size = win32::picture_size(png);
    if (size.width == 0) return;  // leaves the old picture
    s.pictures[id] = {png, size};
    for (auto it = s.bitmaps.begin(); it != s.bitmaps.end();) {
        if (std::get<0>(it->first) == id) {
            DeleteObject(it->second);
            it = s.bitmaps.erase(it);
        } else {
            ++it;
        }
    }
}

void Win32Toolkit::load_font(int id, std::string_view face, int points, bool bold) {
    State& s = state_->live();
    TableFont wanted{wide(face), points, bold};
    // A window loads its fonts at each opening: the same font is kept.
    if (const auto loaded = s.fonts.find(id); loaded != s.fonts.end() && loaded->second == wanted) return;
    s.fonts[id] = std::move(wanted);
    for (auto it = s.font_handles.begin(); it != s.font_handles.end();) {
        if (it->first.first == id) {
            DeleteObject(it->second);
            it = s.font_handles.erase(it);
        } else {
            ++it;
        }
    }
}

void Win32Toolkit::set_font(int control_id, int font) {
    State& s = state_->live();
    const auto control = s.controls.find(control_id);
    if (control == s.controls.end() || s.fonts.count(font) == 0) return;
    control->second.font = font;
    s.apply_font(control->second, s.windows.at(control->second.window).dpi);
}

void Win32Toolkit::set_text_colour(int control_id, std::uint32_t rgb) {
    Control* label = state_->live().find(control_id, ControlKind::Label);
    if (label == nullptr) return;
    const Rgb parts = rgb_parts(rgb);
    label->colour = RGB(parts.red, parts.green, parts.blue);
    InvalidateRect(label->hwnd, nullptr, TRUE);
}

// A screen reader names a field or list by the label just before it in
// the Tab order, which is the row's label; the rest is not told to it.
void Win32Toolkit::set_accessible_name(int, std::string_view, int) {}
void Win32Toolkit::set_accessible_description(int, std::string_view) {}
void Win32Toolkit::set_label_role(int, LabelRole) {}

void Win32Toolkit::add_menu_bar(int id, int window_id) {
    State& s = state_->live();
    const auto window = s.windows.find(window_id);
    if (window == s.windows.end() || window->second.menu != nullptr) return;
    const HMENU menu = CreateMenu();
    if (menu == nullptr) return;
    // The window keeps its outer size: the bar takes its height from the
    // client area, whose lowest strip is then cut off.
    SetMenu(window->second.hwnd, menu);
    window->second.menu = menu;
    s.menu_bars[id] = {menu, window_id, nullptr};
}

void Win32Toolkit::add_menu_title(int bar, std::string_view text) {
    State& s = state_->live();
    const auto it = s.menu_bars.find(bar);
    if (it == s.menu_bars.end()) return;
    const HMENU popup = CreatePopupMenu();
    if (popup == nullptr) return;
    AppendMenuW(it->second.menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), wide(text).c_str());
    it->second.last_title = popup;
    // A window not shown yet draws its bar when it shows.
    if (const HWND hwnd = s.windows.at(it->second.window).hwnd; IsWindowVisible(hwnd)) DrawMenuBar(hwnd);
}

void Win32Toolkit::add_menu_item(int bar, int item, std::string_view text) {
    State& s = state_->live();
    const auto it = s.menu_bars.find(bar);
    if (it == s.menu_bars.end() || it->second.last_title == nullptr) return;
    AppendMenuW(it->second.last_title, MF_STRING, static_cast<UINT_PTR>(item), wide(text).c_str());
}

Event Win32Toolkit::wait_event() {
    State& s = state_->live();
    s.show_pending();
    while (s.queue.empty()) {
        if (s.stopped) throw Stopped{};
        MSG msg;
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) == 0) {
            if (s.idle) s.idle();
            if (!s.queue.empty()) break;
            if (GetMessageW(&msg, nullptr, 0, 0) <= 0) {
                s.stopped = true;
                continue;
            }
        } else if (msg.message == WM_QUIT) {
            s.stopped = true;
            continue;
        }
        s.dispatch(msg);
    }
    const Event event = s.queue.front();
    s.queue.pop_front();
    return event;
}

void Win32Toolkit::show_result(std::string_view title, std::string_view text) {
    State& s = state_->live();
    s.show_pending();
    // Owned by the program's window in the foreground, every other one of
    // its windows disabled while the box shows.
    HWND owner = GetForegroundWindow();
    if (s.window_of(owner) == nullptr) {
        const auto current = s.windows.find(s.current_window);
        owner = current != s.windows.end() ? current->second.hwnd : nullptr;
    }
    std::vector<HWND> disabled;
    for (const auto& entry : s.windows) {
        const HWND hwnd = entry.second.hwnd;
        if (hwnd != owner && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
            EnableWindow(hwnd, FALSE);
            disabled.push_back(hwnd);
        }
    }
    MessageBoxW(owner, box_text(text).c_str(), wide(title).c_str(), MB_OK);
    for (const HWND hwnd : disabled) {
        if (IsWindow(hwnd)) EnableWindow(hwnd, TRUE);
    }
    // Under some window managers the owner is not active again by itself.
    if (owner != nullptr && IsWindow(owner)) SetForegroundWindow(owner);
}

void Win32Toolkit::release_all() {
    State& s = state_->live();
    for (auto& entry : s.windows) s.destroy(entry.second.hwnd);
    s.windows.clear();
    s.controls.clear();
    s.menu_bars.clear();
    for (auto& entry : s.bitmaps) DeleteObject(entry.second);
    s.bitmaps.clear();
    for (auto& entry : s.font_handles) DeleteObject(entry.second);
    s.font_handles.clear();
    s.fonts.clear();
    s.pictures.clear();
    s.queue.clear();
    s.current_window = -1;
    s.hidden_window = -1;
    win32::release_pictures();
}

void Win32Toolkit::on_idle(std::function<void()> idle) {
    state_->idle = std::move(idle);
}

}  // namespace sparvik::frame
