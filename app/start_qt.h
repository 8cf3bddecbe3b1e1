// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the program on Qt: checks for a display, starts Qt, then start-up
// and the main loop until the main window is closed.
#pragma once

#include <functional>

namespace sparvik::frame {
class QtToolkit;
}

namespace sparvik::app {

// What the program sets on Qt's application once it exists: its name and
// desktop entry, its icon on every window, Qt's own texts in Swedish, and
// that the main loop alone decides when the program ends.
void prepare_application();

// `started`, if given, sees the toolkit before the main window opens.
int run_on_qt(int argc, char* argv[], const std::function<void(frame::QtToolkit&)>& started = {});

}  // namespace sparvik::app
