// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry on Windows: its own windows and controls, no
// arguments, exit code 0.
#include <windows.h>

#include "app/program.h"
#include "frame/win32_toolkit.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    sparvik::frame::Win32Toolkit toolkit;
    try {
        return sparvik::app::run_program(toolkit);
    } catch (const sparvik::frame::Stopped&) {
        return 0;  // Windows ended the program (logging off, shutting down)
    }
}
