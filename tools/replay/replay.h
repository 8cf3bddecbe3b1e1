// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a user's session, one command a line, through the real start-up,
// main loop and calculators on the scripted toolkit, and writes what the user
// would see as JSON lines.
#pragma once

#include <iosfwd>

namespace sparvik::replay {

// Malformed lines are reported on `errors` with their line number, quoted
// short and with control characters escaped, and skipped; blank lines are
// skipped without a word.
void replay(std::istream& session, std::ostream& out, std::ostream& errors);

}  // namespace sparvik::replay
