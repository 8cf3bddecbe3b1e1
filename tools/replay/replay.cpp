// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/replay.h"

#include <charconv>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "app/program.h"
#include "frame/scripted_toolkit.h"
#include "tools/replay/json.h"

namespace sparvik::replay {
namespace {

class Printer : public frame::ScriptedToolkit::Observer {
public:
    explicit Printer(std::ostream& out) : out_(out) {}
    void opened(int window, const std::string& title) override {
        out_ << "{\"open\": " << window << ", \"title\": " << json(title) << "}\n";
    }
    void box(const std::string& title, const std::string& text) override {
        out_ << "{\"box\": {\"title\": " << json(title) << ", \"text\": " << json(text) << "}}\n";
    }
    void closed(int window) override {
        if (window != 0) out_ << "{\"closed\": " << window << "}\n";  // the end of window 0 is the exit line
    }

private:
    std::ostream& out_;
};

// The length of the well-formed UTF-8 sequence that starts `text`, with its
// code point; 0 when the first byte starts none (a stray, overlong, surrogate
// or cut-off sequence).
std::size_t decode_utf8(std::string_view text, std::uint32_t& code_point) {
    static constexpr std::uint32_t smallest[] = {0, 0, 0x80U, 0x800U, 0x10000U};  // by length: no overlong forms
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned first = byte(0);
    if (first < 0x80U) {
        code_point = first;
        return 1;
    }
    if (first < 0xC0U || first > 0xF4U) return 0;
    const std::size_t length = first >= 0xF0U ? 4 : first >= 0xE0U ? 3 : 2;
    if (text.size() < length) return 0;
    code_point = first & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0U) != 0x80U) return 0;
        code_point = (code_point << 6U) | (byte(i) & 0x3FU);
    }
    const bool surrogate = code_point >= 0xD800U && code_point <= 0xDFFFU;
    return code_point < smallest[length] || code_point > 0x10FFFFU || surrogate ? 0 : length;
}

// Control characters, and those that turn the direction of the text, would
// let a line move the cursor or overwrite the report on a terminal.
bool steers_terminal(std::uint32_t code_point) {
    return code_point < 0x20U || (code_point >= 0x7FU && code_point <= 0x9FU) ||
           (code_point >= 0x202AU && code_point <= 0x202EU) || (code_point >= 0x2066U && code_point <= 0x2069U);
}

// A line from the session as it may safely reach a terminal: in quotes, at
// most its first 80 characters, with controls as \uXXXX and bytes that are
// not UTF-8 as \xXX.
std::string quoted_line(std::string_view line) {
    static constexpr char hex[] = "0123456789ABCDEF";
    static constexpr std::size_t shown = 80;
    std::string out = "\"";
    std::size_t at = 0;
    for (std::size_t characters = 0; at < line.size() && characters < shown; ++characters) {
        std::uint32_t code_point = 0;
        const std::size_t length = decode_utf8(line.substr(at), code_point);
        if (length == 0) {
            const auto byte = static_cast<unsigned char>(line[at]);
            out += "\\x";
            out += hex[byte >> 4U];
            out += hex[byte & 0xFU];
            ++at;
            continue;
        }
        if (code_point == '"' || code_point == '\\') {
            out += '\\';
            out += line[at];
        } else if (steers_terminal(code_point)) {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) out += hex[(code_point >> shift) & 0xFU];
        } else {
            out += line.substr(at, length);
        }
        at += length;
    }
    out += '"';
    if (at < line.size()) out += "... (" + std::to_string(line.size()) + " bytes)";
    return out;
}

bool is_blank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool parse_int(std::string_view text, int& value) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

struct Command {
    std::string verb;
    int id = 0;
    int position = 0;
    std::string text;
};

// verb, one blank, an identifier; "type" takes the rest after one more blank
// verbatim, "pick" a position.
bool parse(const std::string& line, Command& command) {
    const std::size_t first = line.find(' ');
    if (first == std::string::npos) return false;
    command.verb = line.substr(0, first);
    const std::string_view rest = std::string_view(line).substr(first + 1);
    if (command.verb == "type") {
        const std::size_t second = rest.find(' ');
        command.text = second == std::string_view::npos ? std::string() : std::string(rest.substr(second + 1));
        return parse_int(rest.substr(0, second), command.id);
    }
    if (command.verb == "pick") {
        const std::size_t second = rest.find(' ');
        return second != std::string_view::npos && parse_int(rest.substr(0, second), command.id) &&
               parse_int(rest.substr(second + 1), command.position);
    }
    if (command.verb == "menu" || command.verb == "press" || command.verb == "close" || command.verb == "read") {
        return parse_int(rest, command.id);
    }
    return false;
}

void print_state(std::ostream& out, const frame::ScriptedToolkit& toolkit, int id) {
    using Kind = frame::ScriptedToolkit::ControlKind;
    const auto* control = toolkit.control(id);
    if (control == nullptr || control->kind == Kind::Image) return;
    if (control->kind == Kind::List) {
        const int position = control->selected;
        const std::string text = position < 0 ? std::string() : control->items[static_cast<std::size_t>(position)].text;
        out << "{\"read\": " << id << ", \"pos\": " << position << ", \"text\": " << json(text) << "}\n";
    } else {
        out << "{\"read\": " << id << ", \"text\": " << json(control->text) << "}\n";
    }
}

}  // namespace

void replay(std::istream& session, std::ostream& out, std::ostream& errors) {
    Printer printer(out);
    std::size_t line_number = 0;
    // The next well-formed command; malformed lines are reported and skipped.
    auto next = [&](Command& command) {
        std::string line;
        while (std::getline(session, line)) {
            ++line_number;
            if (!line.empty() && line.back() == '\r') line.pop_back();  // sessions written on Windows
            if (parse(line, command)) return true;
            if (is_blank(line)) continue;
            errors << "line " << line_number << ": not a command: " << quoted_line(line) << '\n';
        }
        return false;
    };
    // Plays commands until one of them gives the program an event to take.
    auto feed = [&](frame::ScriptedToolkit& toolkit) {
        Command command;
        while (next(command)) {
            bool queued = false;
            if (command.verb == "menu") {
                queued = toolkit.choose_menu(command.id);
            } else if (command.verb == "type") {
                queued = toolkit.type(command.id, command.text);
            } else if (command.verb == "press") {
                queued = toolkit.press(command.id);
            } else if (command.verb == "pick") {
                queued = toolkit.pick(command.id, command.position);
            } else if (command.verb == "close") {
                queued = toolkit.click_close(command.id);
            } else {
                print_state(out, toolkit, command.id);
            }
            if (queued) return true;
        }
        return false;
    };
    frame::ScriptedToolkit toolkit(feed, &printer);
    try {
        const int code = app::run_program(toolkit);
        out << "{\"exit\": " << code << "}\n";
        // Commands after the end do nothing, but a malformed one is still reported.
        Command ignored;
        while (next(ignored)) {
        }
    } catch (const frame::Stopped&) {
        // The session ended while the program was still running.
    }
    out.flush();
}

}  // namespace sparvik::replay
