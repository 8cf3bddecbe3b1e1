// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, started as the user starts it; once the main window is
// up (and WAIT milliseconds later, 0 by default: a user's first click comes
// later than the first idle moment), one menu item is chosen again and
// again. For each opening it prints the time from the menu event to the
// first idle moment after the new window was first painted, in
// milliseconds, one opening a line.
//   calculator_probe MENU_ITEM OPENINGS [WAIT]
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/start_qt.h"
#include "frame/qt_toolkit.h"

namespace {

using Clock = std::chrono::steady_clock;

class Probe : public QObject {
public:
    Probe(sparvik::frame::QtToolkit& toolkit, int item, int openings)
        : QObject(qApp), toolkit_(toolkit), item_(item), left_(openings) {
        qApp->installEventFilter(this);
    }

    void open() {
        QAction* action = toolkit_.menu_action(item_);
        if (action == nullptr || left_-- <= 0) {
            if (action == nullptr) std::fprintf(stderr, "no menu item %d\n", item_);
            qApp->removeEventFilter(this);  // the toolkit goes before the application
            if (QWidget* main = toolkit_.window_widget(0)) main->close();
            return;
        }
        painted_ = false;
        start_ = Clock::now();
        action->trigger();  // only queues the event: the main loop opens the window
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_ && object == toolkit_.window_widget(item_ + 1)) {
            painted_ = true;
            // A zero timer runs once everything already queued is done.
            QTimer::singleShot(0, this, [this] { opened(); });
        }
        return false;
    }

private:
    void opened() {
        std::printf("%.3f\n", std::chrono::duration<double, std::milli>(Clock::now() - start_).count());
        std::fflush(stdout);
        QWidget* window = toolkit_.window_widget(item_ + 1);
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Stäng")) {
                // The next opening a moment later, as a user would.
                QTimer::singleShot(20, this, [this] { open(); });
                button->click();
                return;
            }
        }
        std::fprintf(stderr, "no close button\n");
        std::exit(1);
    }

    sparvik::frame::QtToolkit& toolkit_;
    int item_;
    int left_;
    bool painted_ = false;
    Clock::time_point start_;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s MENU_ITEM OPENINGS [WAIT]\n", argv[0]);
        return 2;
    }
    const int item = std::atoi(argv[1]);
    const int openings = std::atoi(argv[2]);
    const int wait = argc == 4 ? std::atoi(argv[3]) : 0;
    int qt_argc = 1;
    return sparvik::app::run_on_qt(qt_argc, argv, [item, openings, wait](sparvik::frame::QtToolkit& toolkit) {
        auto* probe = new Probe(toolkit, item, openings);
        QTimer::singleShot(0, probe, [probe, wait] { QTimer::singleShot(wait, probe, [probe] { probe->open(); }); });
    });
}
