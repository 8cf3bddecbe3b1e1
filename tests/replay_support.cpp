// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/replay_support.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tools/replay/replay.h"

namespace sparvik::testing {

// Runs the replay tool in-process. Standard output is split into lines without their line feeds,
// and standard error is kept whole.
Played play(std::string_view session) {
    std::istringstream in{std::string(session)};
    std::ostringstream out;
    std::ostringstream errors;
    replay::replay(in, out, errors);
    Played played;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) played.lines.push_back(line);
    played.errors = errors.str();
    return played;
}

// Collects every quoted run in order, keys and values alike; numbers are skipped. \n, \r and \t
// are decoded, and any other escaped character stands for itself, as in \" and \\. A backslash
// that ends the line is kept literally.
std::vector<std::string> json_strings(std::string_view line) {
    std::vector<std::string> strings;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '"') continue;
        std::string value;
        for (++i; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] != '\\' || i + 1 >= line.size()) {
                value += line[i];
                continue;
            }
            const char escaped = line[++i];
            switch (escaped) {
                case 'n': value += '\n'; break;
                case 'r': value += '\r'; break;
                case 't': value += '\t'; break;
                case 'u':  // only control characters are escaped this way
                    // The four hex digits after 'u' become one byte. Moving i by 4 lands on the
                    // last digit, so the loop's ++i steps past it.
                    value += static_cast<char>(std::stoi(std::string(line.substr(i + 1, 4)), nullptr, 16));
                    i += 4;
                    break;
                default: value += escaped;
            }
        }
        strings.push_back(value);
    }
    return strings;
}

std::vector<Box> boxes(const Played& played) {
    std::vector<Box> found;
    for (const std::string& line : played.lines) {
        // A prefix test. Box lines give exactly five strings, and lines with any other count are
        // skipped.
        if (line.rfind("{\"box\"", 0) != 0) continue;
        const auto strings = json_strings(line);  // box, title, T, text, X
        if (strings.size() == 5) found.push_back({strings[2], strings[4]});
    }
    return found;
}

// Each call plays its own session: the menu choice, then the typing in order, then the press.
std::vector<Box> press_after_typing(int menu, const std::vector<std::pair<int, std::string>>& fields, int button) {
    std::string session = line::menu(menu);
    for (const auto& [field, text] : fields) session += line::type(field, text);
    return boxes(play(session + line::press(button)));
}

void check_cases(int menu, int compute, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        std::string typed;
        // Builds the list of typed fields shown when a case fails, such as "63=5 65=abc ".
        for (const auto& [field, text] : c.fields) typed += std::to_string(field) + "=" + text + " ";
        EXPECT_EQ(press_after_typing(menu, c.fields, compute), c.boxes) << typed;
    }
}

}  // namespace sparvik::testing
