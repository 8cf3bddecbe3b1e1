// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: one 800 x 600 Qt window, left at the first idle moment
// after it is shown (see leave.h).
#include <QApplication>
#include <QWidget>

#include "leave.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(800, 600);
    window.show();
    bench::Leaver leaver([&window] { return &window; }, &QCoreApplication::quit);
    return QApplication::exec();
}
