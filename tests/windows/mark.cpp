// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into the program under test by the runner's message hook: tells
// the runner, through an event named after the program's process, when the
// program takes the runner's mark from its queue. The program takes posted
// messages only where it waits (for its next event, or in a result box),
// so by then it has done everything posted before the mark.
#include <windows.h>

#include <string>

extern "C" __declspec(dllexport) LRESULT CALLBACK sparvik_test_mark(int code, WPARAM removed, LPARAM message) {
    static const UINT mark = RegisterWindowMessageW(L"SparvikTestMark");
    const auto* taken = reinterpret_cast<const MSG*>(message);
    if (code == HC_ACTION && removed == PM_REMOVE && taken->message == mark) {
        const std::wstring name = L"SparvikTestMark-" + std::to_wstring(GetCurrentProcessId());
        if (HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, name.c_str())) {
            SetEvent(event);
            CloseHandle(event);
        }
    }
    return CallNextHookEx(nullptr, code, removed, message);
}
