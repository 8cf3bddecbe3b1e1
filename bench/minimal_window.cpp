// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: one 800 x 600 Qt window, left at the first idle moment
// after it is shown.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(800, 600);
    window.show();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
