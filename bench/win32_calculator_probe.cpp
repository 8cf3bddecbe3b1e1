// SPDX-License-Identifier: GPL-3.0-or-later
// The time from a menu command to the calculator window's first idle
// moment, when it has painted: opened and closed again RUNS times each
// (21 by default) for EFF_OHM, DB_DBM and RESCOL, as the program runs them.
// Prints the first opening and the median, least and most of the others.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/program.h"
#include "frame/win32_toolkit.h"

namespace {

struct Calculator {
    const char* name;
    int item;   // its menu item
    int close;  // its "Stäng"
};
constexpr Calculator calculators[] = {{"EFF_OHM", 59, 71}, {"DB_DBM", 322, 334}, {"RESCOL", 386, 410}};

double now_ms() {
    LARGE_INTEGER count;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(count.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

class Probe {
public:
    explicit Probe(int runs) : runs_(runs) {}

    // At each idle moment: the main window is shown, or a calculator has
    // just painted, or one has just closed. A timer wakes the program now
    // and then, so that a press lost on the way is pressed again.
    void idle() {
        if (main_ == nullptr) {
            main_ = FindWindowW(L"SparvikWindow", nullptr);  // the only window yet
            SetTimer(nullptr, 0, 100, nullptr);
        }
        const Calculator& calculator = calculators[current_];
        const HWND open = calculator_window();
        if (open_) {
            if (open == nullptr) return;
            times_.push_back(now_ms() - started_);
            open_ = false;
            PostMessageW(GetDlgItem(open, calculator.close), BM_CLICK, 0, 0);
            return;
        }
        if (open != nullptr) {
            PostMessageW(GetDlgItem(open, calculator.close), BM_CLICK, 0, 0);
            return;
        }
        if (static_cast<int>(times_.size()) == runs_) {
            report(calculator.name);
            times_.clear();
            if (++current_ == std::size(calculators)) ExitProcess(0);
        }
        open_ = true;
        started_ = now_ms();
        PostMessageW(main_, WM_COMMAND, static_cast<WPARAM>(calculators[current_].item), 0);
    }

private:
    // The program's other window, whether or not a window manager made it
    // the foreground one.
    HWND calculator_window() const {
        for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, L"SparvikWindow", nullptr)) != nullptr;) {
            if (window != main_) return window;
        }
        return nullptr;
    }

    void report(const char* name) {
        const double first = times_.front();
        std::vector<double> later(times_.begin() + 1, times_.end());
        std::sort(later.begin(), later.end());
        std::printf("%-8s first %.2f ms, then median %.2f ms (min %.2f, max %.2f, %zu runs)\n", name, first,
                    later[later.size() / 2], later.front(), later.back(), later.size());
        std::fflush(stdout);
    }

    int runs_;
    std::size_t current_ = 0;
    HWND main_ = nullptr;
    bool open_ = false;
    double started_ = 0;
    std::vector<double> times_;
};

}  // namespace

int wmain() {
    const char* runs = std::getenv("RUNS");
    Probe probe(std::max(2, runs != nullptr ? std::atoi(runs) : 21));
    sparvik::frame::Win32Toolkit toolkit;
    toolkit.on_idle([&probe] { probe.idle(); });
    try {
        return sparvik::app::run_program(toolkit);
    } catch (const sparvik::frame::Stopped&) {
        return 0;
    }
}
