// SPDX-License-Identifier: GPL-3.0-or-later
// sparvik-replay: plays the session on standard input, prints JSON lines.
#include <csignal>
#include <iostream>

#include "tools/replay/replay.h"

int main() {
#ifdef SIGPIPE
    // A reader that went away must show up as a failed write we can report,
    // not as a silent death by signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    std::ios::sync_with_stdio(false);
    sparvik::replay::replay(std::cin, std::cout, std::cerr);
    std::cout.flush();
    // A session that could not be read, or output that went nowhere, must not
    // look like a session played to its end.
    if (std::cin.bad()) {
        std::cerr << "sparvik-replay: cannot read the session from standard input\n";
        return 1;
    }
    if (!std::cout) {
        std::cerr << "sparvik-replay: cannot write to standard output\n";
        return 1;
    }
    return 0;
}
