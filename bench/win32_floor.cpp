// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the Windows program's start-up: a bare window of the same
// size, style and place with the same menu bar and no picture, built the
// same way. It leaves at its first idle moment, once it has painted.
#include <windows.h>

#include <string>

#include "app/program.h"

namespace {

std::wstring wide(std::string_view text) {
    std::wstring out(text.size(), L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(),
                                           static_cast<int>(out.size()));
    out.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return out;
}

LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = procedure;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    type.lpszClassName = L"Floor";
    RegisterClassExW(&type);
    const UINT dpi = GetDpiForSystem();
    constexpr DWORD style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    RECT outer{0, 0, MulDiv(800, static_cast<int>(dpi), 96), MulDiv(600, static_cast<int>(dpi), 96)};
    AdjustWindowRectExForDpi(&outer, style, FALSE, 0, dpi);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    const HWND hwnd = CreateWindowExW(0, L"Floor", L"MAIN", style, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                      (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr, nullptr,
                                      instance, nullptr);
    const HMENU bar = CreateMenu();
    for (const sparvik::app::MenuTitle& title : sparvik::app::menu()) {
        const HMENU popup = CreatePopupMenu();
        for (const sparvik::app::MenuItem& item : title.items) {
            AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(item.id), wide(item.text).c_str());
        }
        AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), wide(title.text).c_str());
    }
    SetMenu(hwnd, bar);
    ShowWindow(hwnd, SW_SHOW);
    SetForegroundWindow(hwnd);
    for (;;) {
        MSG msg;
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) == 0) return 0;  // idle: everything is painted
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}
