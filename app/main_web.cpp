// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry in the browser: the page is its display, and closing
// the browser's tab ends it.
#include "app/program.h"
#include "frame/web_toolkit.h"

int main() {
    sparvik::frame::WebToolkit toolkit;
    return sparvik::app::run_program(toolkit);
}
