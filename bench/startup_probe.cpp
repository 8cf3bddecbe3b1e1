// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's start-up, left where the yardsticks leave (leave.h):
// its close request ends the main loop. The window is hidden first, as
// QCoreApplication::quit() hides the yardsticks' windows.
#include <QWidget>

#include "app/start_qt.h"
#include "frame/qt_toolkit.h"
#include "leave.h"

int main(int argc, char* argv[]) {
    return sparvik::app::run_on_qt(argc, argv, [](sparvik::frame::QtToolkit& toolkit) {
        new bench::Leaver([&toolkit] { return toolkit.window_widget(0); },
                          [&toolkit] {
                              if (QWidget* main = toolkit.window_widget(0)) {
                                  main->hide();
                                  main->close();
                              }
                          });
    });
}
