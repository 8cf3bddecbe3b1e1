// SPDX-License-Identifier: GPL-3.0-or-later
// The fair yardstick for a program with a menu: the same 800 x 600 window
// with a menu bar of 11 titles and 33 items, texts as long as the program's,
// no picture; left at the first idle moment after it is shown (see leave.h).
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <initializer_list>

#include "leave.h"

namespace {

struct Title {
    int length;
    std::initializer_list<int> items;
};

// Lengths in characters of the program's titles and of the items under each.
const Title titles[] = {
    {8, {3, 3, 7}},     {6, {8, 10, 20}},      {6, {32, 32, 27, 22, 24, 29, 12}},
    {9, {14, 5}},       {8, {18, 17}},         {9, {25, 20, 17}},
    {10, {32, 18}},     {7, {23, 18, 19, 19}}, {10, {29, 34}},
    {15, {22, 26, 25}}, {11, {7, 18}},
};

// Swedish-looking text of a given length, letters with and without accents.
QString text(int length) {
    static const QString sample = QStringLiteral("Beräkna spolens längd och kapacitans för trådens vågor ");
    return sample.left(length);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(800, 600);
    auto* bar = new QMenuBar(&window);
    bar->setNativeMenuBar(false);
    for (const Title& title : titles) {
        QMenu* menu = bar->addMenu(text(title.length));
        for (int item : title.items) menu->addAction(text(item));
    }
    bar->setGeometry(0, 0, 800, bar->sizeHint().height());
    window.show();
    bench::Leaver leaver([&window] { return &window; }, &QCoreApplication::quit);
    return QApplication::exec();
}
