// SPDX-License-Identifier: GPL-3.0-or-later
// Where the start-up programs leave. By default at the first idle moment
// after the window is shown, before anything is painted. With FIRST_FRAME
// set in the environment, at the first idle moment after the window's first
// paint (what a user sees as "it has started"), and at once: nothing that
// a program does at its first idle moment, nor tearing down, is counted.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>

namespace bench {

class Leaver : public QObject {
public:
    // The window is looked up when it paints: the program makes its own
    // window after this is set up.
    Leaver(std::function<QWidget*()> window, std::function<void()> leave)
        : QObject(QCoreApplication::instance()), window_(std::move(window)), leave_(std::move(leave)) {
        if (!qEnvironmentVariableIsEmpty("FIRST_FRAME")) {
            QCoreApplication::instance()->installEventFilter(this);
        } else {
            QTimer::singleShot(0, this, leave_);
        }
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_ && object == window_()) {
            painted_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
            // Runs once the paint and its flush to the screen are done.
            QTimer::singleShot(0, this, [] { std::_Exit(0); });
        }
        return false;
    }

private:
    std::function<QWidget*()> window_;
    std::function<void()> leave_;
    bool painted_ = false;
};

}  // namespace bench
