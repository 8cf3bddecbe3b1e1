// SPDX-License-Identifier: GPL-3.0-or-later
// Runs programs in turn, round after round, and prints the median wall time
// and peak memory of each, and the last one's ratios to each of the others.
//   startup_compare RUNS PROGRAM... (the last is the one measured)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// One child run: its wall time in milliseconds and its peak resident memory in megabytes.
struct Run {
    double milliseconds;
    double megabytes;
};

// The clock starts before fork and stops after wait4, so process creation and teardown are
// counted. execl does no PATH search, so the program must be given as a path. It gets only its own
// path as argv[0]. A failed exec exits with 127, and the status check below then ends the
// comparison.
Run run(const char* program) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("wait4");
        std::exit(1);
    }
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", program);
        std::exit(1);
    }
    // ru_maxrss is the child's peak resident set, in KiB on Linux.
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            static_cast<double>(usage.ru_maxrss) / 1024};
}

// Takes a copy and sorts it. An even count averages the two middle values: {3, 1, 4, 2} sorts to
// {1, 2, 3, 4} and gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

const char* name_of(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM...\n", argv[0]);
        return 2;
    }
    // Zero, a negative or a non-numeric RUNS becomes 1.
    const int runs = std::max(1, std::atoi(argv[1]));
    const int count = argc - 2;
    char** programs = argv + 2;
    std::vector<std::vector<double>> time(static_cast<std::size_t>(count)), memory(time);
    // The warm-up runs are timed but their results are thrown away.
    for (int which = 0; which < count; ++which) run(programs[which]);  // warm the file cache
    // Each round runs every program once, in order, so slow drift in the machine touches all of
    // them alike.
    for (int i = 0; i < runs; ++i) {
        for (std::size_t which = 0; which < time.size(); ++which) {
            const Run r = run(programs[which]);
            time[which].push_back(r.milliseconds);
            memory[which].push_back(r.megabytes);
        }
    }
    std::vector<double> t, m;
    for (std::size_t which = 0; which < time.size(); ++which) {
        t.push_back(median(time[which]));
        m.push_back(median(memory[which]));
        std::printf("  %-18s %8.1f ms %8.1f MB\n", name_of(programs[which]), t.back(), m.back());
    }
    // The ratios compare the last program's medians to each earlier one. For example, 150 ms
    // against 100 ms prints 1.50 times, and 60 MB against 45 MB prints +15.0 MB.
    const char* measured = name_of(programs[count - 1]);
    // which + 1 < size stops before the last program, so it is never compared with itself.
    for (std::size_t which = 0; which + 1 < time.size(); ++which) {
        std::printf("  %s against %s: %.2f times the time, %+.1f MB\n", measured, name_of(programs[which]),
                    t.back() / t[which], m.back() - m[which]);
    }
    std::printf("  (medians of %d runs each, in turn)\n", runs);
    return 0;
}
