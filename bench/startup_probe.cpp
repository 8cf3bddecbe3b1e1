// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's start-up, left at the first idle moment after the main
// window is shown: its close request ends the main loop. The window is
// hidden first, as QCoreApplication::quit() hides the yardsticks' windows,
// so that all three leave at the same point, before their first paint.
#include <QTimer>
#include <QWidget>

#include "app/start_qt.h"
#include "frame/qt_toolkit.h"

int main(int argc, char* argv[]) {
    return sparvik::app::run_on_qt(argc, argv, [](sparvik::frame::QtToolkit& toolkit) {
        QTimer::singleShot(0, [&toolkit] {
            if (QWidget* main = toolkit.window_widget(0)) {
                main->hide();
                main->close();
            }
        });
    });
}
