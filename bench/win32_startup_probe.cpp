// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows program as it starts, leaving at its first idle moment, when
// the main window with its logo and menu bar has painted.
#include <windows.h>

#include "app/program.h"
#include "frame/win32_toolkit.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    sparvik::frame::Win32Toolkit toolkit;
    toolkit.on_idle([] { ExitProcess(0); });
    try {
        return sparvik::app::run_program(toolkit);
    } catch (const sparvik::frame::Stopped&) {
        return 0;
    }
}
