// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows test runner: starts the real sparvik.exe and drives its windows
// with window messages as a user's clicks would arrive, writing what the
// user sees as the replay tool's JSON lines.
//   runner play EXE SESSION EXPECTED [SESSION EXPECTED ...]
//       plays each session in a fresh program and compares, line for line,
//       with the replay tool's output; ends with "N passed, N failed"
//   runner state
//       the running program's windows, controls, focus and result box in
//       screen pixels, for the scripts that type and click with xdotool
//   runner serve
//       the same for each line "state" on standard input, until "quit"
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/replay/json.h"

namespace {

using sparvik::replay::json;

constexpr UINT answer_ms = 20000;  // one message the program must answer
constexpr DWORD start_ms = 60000;  // Wine may take long for a first window
constexpr DWORD exit_ms = 15000;   // the process ending after its main window

std::wstring wide(std::string_view text) {
    if (text.empty()) return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
    return out;
}

std::string utf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

bool send(HWND window, UINT message, WPARAM w, LPARAM l, LRESULT* result = nullptr) {
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutW(window, message, w, l, SMTO_NORMAL, answer_ms, &answer) == 0) return false;
    if (result != nullptr) *result = static_cast<LRESULT>(answer);
    return true;
}

std::string class_of(HWND window) {
    wchar_t name[128] = {};
    GetClassNameW(window, name, 128);
    std::string text = utf8(name);
    // Classes of a versioned controls library are "version!Name".
    if (const auto bang = text.rfind('!'); bang != std::string::npos) text.erase(0, bang + 1);
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

// A window's text, read by WM_GETTEXT as another program reads it.
std::string text_of(HWND window) {
    LRESULT length = 0;
    if (!send(window, WM_GETTEXTLENGTH, 0, 0, &length) || length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    LRESULT copied = 0;
    if (!send(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), &copied)) return {};
    text.resize(static_cast<std::size_t>(copied));
    return utf8(text);
}

std::string caption_of(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return utf8(text);
}

enum class Kind { Label, Field, Button, List, Image };

Kind kind_of(HWND control) {
    const std::string name = class_of(control);
    if (name == "edit") return Kind::Field;
    if (name == "button") return Kind::Button;
    if (name == "combobox") return Kind::List;
    if (name == "static") {
        switch (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) {
            case SS_LEFT:
            case SS_CENTER:
            case SS_RIGHT:
            case SS_SIMPLE:
            case SS_LEFTNOWORDWRAP: return Kind::Label;
            default: return Kind::Image;
        }
    }
    return Kind::Image;  // a class of the toolkit's own that draws a picture
}

std::vector<HWND> children_of(HWND window) {
    std::vector<HWND> children;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    return children;
}

std::vector<HWND> top_windows_of(DWORD process) {
    struct Search {
        DWORD process;
        std::vector<HWND> found;
    } search{process, {}};
    EnumWindows(
        [](HWND window, LPARAM data) {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s->process) s->found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool is_box(HWND window) {
    return class_of(window) == "#32770";
}

// The program's own windows: shown, with a caption, not a message box (a
// list's drop-down part has no caption).
bool is_program_window(HWND window) {
    return IsWindowVisible(window) && !is_box(window) && !caption_of(window).empty();
}

// The identifier of a calculator window is one below its first control's.
int window_id(HWND window, HWND main) {
    if (window == main) return 0;
    int lowest = -1;
    for (HWND child : children_of(window)) {
        const int id = GetDlgCtrlID(child);
        if (id > 0 && (lowest < 0 || id < lowest)) lowest = id;
    }
    return lowest - 1;
}

class Program {
public:
    ~Program() { stop(); }

    bool start(const std::wstring& exe) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring command = L"\"" + exe + L"\"";
        if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &info_)) {
            std::printf("cannot start %s: error %lu\n", utf8(exe).c_str(), GetLastError());
            return false;
        }
        WaitForInputIdle(info_.hProcess, start_ms);
        const ULONGLONG until = GetTickCount64() + start_ms;
        while (GetTickCount64() < until) {
            for (HWND window : top_windows_of(info_.dwProcessId)) {
                if (is_program_window(window) && caption_of(window).starts_with("MAIN")) main_ = window;
            }
            if (main_ != nullptr) return watch();
            if (WaitForSingleObject(info_.hProcess, 50) == WAIT_OBJECT_0) break;
        }
        std::printf("the main window did not show\n");
        return false;
    }

    void stop() {
        if (hook_ != nullptr) UnhookWindowsHookEx(std::exchange(hook_, nullptr));
        if (marked_ != nullptr) CloseHandle(std::exchange(marked_, nullptr));
        if (info_.hProcess == nullptr) return;
        if (WaitForSingleObject(info_.hProcess, 0) != WAIT_OBJECT_0) {
            TerminateProcess(info_.hProcess, 1);
            WaitForSingleObject(info_.hProcess, exit_ms);
        }
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
        info_ = {};
    }

    HWND main() const { return main_; }
    DWORD process() const { return info_.dwProcessId; }

    // The exit code once the process has ended, waiting for it a while.
    bool ended(DWORD wait_ms, DWORD& code) const {
        if (WaitForSingleObject(info_.hProcess, wait_ms) != WAIT_OBJECT_0) return false;
        GetExitCodeProcess(info_.hProcess, &code);
        return true;
    }

    HWND box() const {
        for (HWND window : top_windows_of(info_.dwProcessId)) {
            if (is_box(window)) return window;
        }
        return nullptr;
    }

    std::vector<HWND> windows() const {
        std::vector<HWND> shown;
        for (HWND window : top_windows_of(info_.dwProcessId)) {
            if (is_program_window(window)) shown.push_back(window);
        }
        return shown;
    }

    HWND control(int id) const {
        for (HWND window : windows()) {
            if (HWND found = GetDlgItem(window, id)) return found;
        }
        return nullptr;
    }

    // Returns once the program has taken every message posted to it so far
    // and waits again: the mark posted after them has been taken (mark.cpp).
    // An answer to a sent message would prove less: the program answers one
    // whenever it waits for another thread, also while it makes a window.
    bool settle() const {
        if (!IsWindow(main_)) return true;
        ResetEvent(marked_);
        if (!PostMessageW(main_, mark_, 0, 0)) return !IsWindow(main_);
        return WaitForSingleObject(marked_, answer_ms) == WAIT_OBJECT_0 || !IsWindow(main_);
    }

private:
    // The hook that loads mark.dll, found beside this program, into the
    // program under test.
    bool watch() {
        std::wstring path(MAX_PATH, L'\0');
        path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
        path = path.substr(0, path.find_last_of(L"\\/") + 1) + L"mark.dll";
        HMODULE dll = LoadLibraryW(path.c_str());
        const auto hook =
            dll == nullptr
                ? nullptr
                : reinterpret_cast<HOOKPROC>(reinterpret_cast<void (*)()>(GetProcAddress(dll, "sparvik_test_mark")));
        const std::wstring name = L"SparvikTestMark-" + std::to_wstring(info_.dwProcessId);
        marked_ = CreateEventW(nullptr, FALSE, FALSE, name.c_str());
        mark_ = RegisterWindowMessageW(L"SparvikTestMark");
        hook_ = hook == nullptr ? nullptr
                                : SetWindowsHookExW(WH_GETMESSAGE, hook, dll, GetWindowThreadProcessId(main_, nullptr));
        if (hook_ == nullptr || marked_ == nullptr)
            std::printf("cannot watch the program's queue (%s)\n", utf8(path).c_str());
        return hook_ != nullptr && marked_ != nullptr;
    }

    HHOOK hook_ = nullptr;
    HANDLE marked_ = nullptr;
    UINT mark_ = 0;
    PROCESS_INFORMATION info_{};
    HWND main_ = nullptr;
};

struct Command {
    std::string verb;
    int id = 0;
    std::string text;
    int position = 0;
};

bool parse_int(std::string_view text, int& value) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// The replay tool's command language, read the same way.
bool parse(std::string line, Command& command) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find(' ');
    if (first == std::string::npos) return false;
    command.verb = line.substr(0, first);
    const std::string_view rest = std::string_view(line).substr(first + 1);
    const std::size_t second = rest.find(' ');
    if (command.verb == "type") {
        command.text = second == std::string_view::npos ? std::string() : std::string(rest.substr(second + 1));
        return parse_int(rest.substr(0, second), command.id);
    }
    if (command.verb == "pick") {
        return second != std::string_view::npos && parse_int(rest.substr(0, second), command.id) &&
               parse_int(rest.substr(second + 1), command.position);
    }
    return (command.verb == "menu" || command.verb == "press" || command.verb == "close" || command.verb == "read") &&
           parse_int(rest, command.id);
}

class Player {
public:
    explicit Player(Program& program) : program_(program) {}

    std::vector<std::string> out;
    std::set<std::size_t> drawn;  // lines whose text is a drawn item's spoken name
    std::string problem;          // why the session stopped early
    bool ended = false;

    void begin() {
        known_[program_.main()] = 0;
        out.push_back("{\"open\": 0, \"title\": " + json(caption_of(program_.main())) + "}");
    }

    // Gives one command to the program as the user's action would arrive,
    // then reads and dismisses the result boxes it shows.
    bool play(const Command& command) {
        if (ended) return true;
        if (command.verb == "read") {
            read(command.id);
            return true;
        }
        if (!act(command)) return true;  // names nothing the user could reach
        return finish();
    }

private:
    bool act(const Command& command) {
        if (command.verb == "menu") return PostMessageW(program_.main(), WM_COMMAND, MAKEWPARAM(command.id, 0), 0);
        if (command.verb == "close") {
            for (const auto& [window, id] : known_) {
                if (id == command.id) return PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
            }
            return false;
        }
        HWND control = program_.control(command.id);
        if (control == nullptr) return false;
        const Kind kind = kind_of(control);
        if (command.verb == "press" && kind == Kind::Button) return PostMessageW(control, BM_CLICK, 0, 0);
        if (command.verb == "type" && kind == Kind::Field) {
            // Select everything and type over it, as the replay tool does.
            const std::wstring text = wide(command.text);
            return send(control, EM_SETSEL, 0, -1) &&
                   send(control, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
        }
        if (command.verb == "pick" && kind == Kind::List) {
            LRESULT count = 0;
            if (!send(control, CB_GETCOUNT, 0, 0, &count) || command.position < 0 || command.position >= count) {
                return false;
            }
            return send(control, CB_SETCURSEL, static_cast<WPARAM>(command.position), 0) &&
                   PostMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(command.id, CBN_SELCHANGE),
                                reinterpret_cast<LPARAM>(control));
        }
        return false;
    }

    void read(int id) {
        HWND control = program_.control(id);
        if (control == nullptr) return;
        const Kind kind = kind_of(control);
        if (kind == Kind::Image) return;
        if (kind != Kind::List) {
            out.push_back("{\"read\": " + std::to_string(id) + ", \"text\": " + json(text_of(control)) + "}");
            return;
        }
        LRESULT position = CB_ERR;
        send(control, CB_GETCURSEL, 0, 0, &position);
        std::string text;
        LRESULT length = 0;
        if (position >= 0 && send(control, CB_GETLBTEXTLEN, static_cast<WPARAM>(position), 0, &length) && length > 0) {
            std::wstring item(static_cast<std::size_t>(length) + 1, L'\0');
            LRESULT copied = 0;
            send(control, CB_GETLBTEXT, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(item.data()), &copied);
            item.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
            text = utf8(item);
        }
        if (position < 0) position = -1;
        // A list that draws its items (pictures) keeps their spoken names as
        // its strings: only the position can be compared.
        if ((GetWindowLongW(control, GWL_STYLE) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0) {
            drawn.insert(out.size());
        }
        out.push_back("{\"read\": " + std::to_string(id) + ", \"pos\": " + std::to_string(position) +
                      ", \"text\": " + json(text) + "}");
    }

    // Windows closed and opened since the last look, as the replay tool
    // reports them; the main window's end is the exit line.
    bool note() {
        const std::vector<HWND> now = program_.windows();
        for (auto it = known_.begin(); it != known_.end();) {
            if (std::find(now.begin(), now.end(), it->first) == now.end()) {
                if (it->second != 0) out.push_back("{\"closed\": " + std::to_string(it->second) + "}");
                it = known_.erase(it);
            } else {
                ++it;
            }
        }
        for (HWND window : now) {
            if (known_.count(window) != 0) continue;
            const int id = window_id(window, program_.main());
            known_[window] = id;
            out.push_back("{\"open\": " + std::to_string(id) + ", \"title\": " + json(caption_of(window)) + "}");
        }
        if (known_.count(program_.main()) == 0) {
            DWORD code = 0;
            if (!program_.ended(exit_ms, code)) {
                problem = "the main window closed but the program did not end";
                return false;
            }
            out.push_back("{\"exit\": " + std::to_string(code) + "}");
            ended = true;
        }
        return true;
    }

    bool finish() {
        for (;;) {
            if (!program_.settle()) {
                problem = "the program did not settle";
                return false;
            }
            if (!note()) return false;
            if (ended) return true;
            HWND box = program_.box();
            if (box == nullptr) return true;
            HWND text = GetDlgItem(box, 0xFFFF);
            out.push_back("{\"box\": {\"title\": " + json(caption_of(box)) +
                          ", \"text\": " + json(text == nullptr ? std::string() : text_of(text)) + "}}");
            HWND ok = GetDlgItem(box, IDOK);
            if (ok == nullptr || !PostMessageW(ok, BM_CLICK, 0, 0)) {
                problem = "a result box without its OK button";
                return false;
            }
            // Until the box is gone; a following box is a new window.
            for (int round = 0; IsWindow(box); ++round) {
                if (round == 50 || !program_.settle()) {
                    problem = "a result box stayed after OK";
                    return false;
                }
                Sleep(static_cast<DWORD>(round));
            }
        }
    }

    Program& program_;
    std::map<HWND, int> known_;
};

// A result box shows a carriage return, alone or before a line feed, as the
// line feed it stands for: lines of boxes are compared as shown.
std::string as_shown(const std::string& line) {
    if (!line.starts_with("{\"box\"")) return line;
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\' || i + 1 == line.size()) {
            out += line[i];
            continue;
        }
        const std::string_view escape(line.data() + i, 2);
        ++i;
        if (escape != "\\r") {
            out += escape;
        } else if (line.compare(i + 1, 2, "\\n") != 0) {
            out += "\\n";
        }
    }
    return out;
}

std::vector<std::string> read_lines(const std::wstring& path) {
    std::vector<std::string> lines;
    std::ifstream file(path.c_str(), std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// Plays one session; prints the first difference and returns whether the
// program showed, line for line, what the replay tool printed.
bool play_session(const std::wstring& exe, const std::wstring& session, const std::wstring& expected_file) {
    const std::string name = utf8(session);
    std::ifstream input(session.c_str(), std::ios::binary);
    if (!input) {
        std::printf("FAIL %s: cannot read it\n", name.c_str());
        return false;
    }
    const std::vector<std::string> expected = read_lines(expected_file);
    const ULONGLONG started = GetTickCount64();
    Program program;
    if (!program.start(exe)) {
        std::printf("FAIL %s: the program did not start\n", name.c_str());
        return false;
    }
    Player player(program);
    player.begin();
    std::string line;
    int number = 0;
    int commands = 0;
    while (std::getline(input, line)) {
        ++number;
        Command command;
        if (!parse(line, command)) continue;
        ++commands;
        if (!player.play(command)) {
            std::printf("FAIL %s line %d (%s): %s\n", name.c_str(), number, line.c_str(), player.problem.c_str());
            return false;
        }
    }
    program.stop();
    const auto& got = player.out;
    // What the program showed, beside the session, for a look after a failure.
    std::ofstream played((session + L".played").c_str(), std::ios::binary);
    for (const std::string& shown : got) played << shown << '\n';
    for (std::size_t i = 0; i < std::max(got.size(), expected.size()); ++i) {
        const std::string want = i < expected.size() ? expected[i] : "(nothing)";
        const std::string have = i < got.size() ? got[i] : "(nothing)";
        const bool position_only = player.drawn.count(i) != 0;
        if (position_only ? have.substr(0, have.find("\"text\"")) != want.substr(0, want.find("\"text\""))
                          : as_shown(want) != as_shown(have)) {
            std::printf("FAIL %s: output line %zu differs\n  expected %s\n  got      %s\n", name.c_str(), i + 1,
                        want.c_str(), have.c_str());
            return false;
        }
    }
    std::printf("ok %s: %d commands, %zu lines agree, %.1f s\n", name.c_str(), commands, got.size(),
                static_cast<double>(GetTickCount64() - started) / 1000.0);
    return true;
}

int play_all(int count, wchar_t** arguments) {
    int passed = 0;
    int failed = 0;
    for (int i = 1; i + 1 < count; i += 2) {
        (play_session(arguments[0], arguments[i], arguments[i + 1]) ? passed : failed)++;
        std::fflush(stdout);
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 && passed > 0 ? 0 : 1;
}

void print_rect(const char* what, int id, const RECT& r) {
    std::printf("%s %d %ld %ld %ld %ld\n", what, id, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// A point where a click lands on `part`, asked of the window itself: the
// middle of the close box, found from the caption's right end, or of the
// menu bar's first title.
bool find_part(HWND window, LRESULT part, POINT& at) {
    RECT outer;
    GetWindowRect(window, &outer);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    const auto hit = [&](LONG x, LONG y) {
        LRESULT where = 0;
        return send(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), &where) && where == part;
    };
    for (LONG y = outer.top + 1; y < client.y; y += 2) {
        LONG right = part == HTMENU ? client.x + 12 : outer.right - 1;
        while (right > outer.right - 160 && !hit(right, y)) right -= 2;
        if (!hit(right, y)) continue;
        LONG left = right;
        while (part == HTCLOSE && hit(left - 1, y)) --left;
        LONG bottom = y;
        while (hit(right, bottom + 1)) ++bottom;
        at = {(left + right) / 2, (y + bottom) / 2};
        return true;
    }
    return false;
}

// Everything the keyboard and screenshot scripts need, one fact a line.
int print_state() {
    HWND main = nullptr;
    EnumWindows(
        [](HWND window, LPARAM found) {
            if (IsWindowVisible(window) && caption_of(window).starts_with("MAIN ")) {
                *reinterpret_cast<HWND*>(found) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&main));
    if (main == nullptr) {
        std::printf("none\n");
        return 1;
    }
    DWORD process = 0;
    const DWORD thread = GetWindowThreadProcessId(main, &process);
    std::map<HWND, int> ids;
    for (HWND window : top_windows_of(process)) {
        if (!IsWindowVisible(window)) continue;
        RECT r;
        GetWindowRect(window, &r);
        if (is_box(window)) {
            ids[window] = -1;
            HWND text = GetDlgItem(window, 0xFFFF);
            std::printf("box %s %s\n", json(caption_of(window)).c_str(),
                        json(text == nullptr ? std::string() : text_of(text)).c_str());
            print_rect("boxrect", -1, r);
            continue;
        }
        if (!is_program_window(window)) {
            print_rect("popup", -1, r);  // a list's open drop-down part
            continue;
        }
        const int id = window_id(window, main);
        ids[window] = id;
        std::printf("window %d %s %s\n", id, IsWindowEnabled(window) ? "enabled" : "disabled",
                    json(caption_of(window)).c_str());
        print_rect("outer", id, r);
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        RECT client;
        GetClientRect(window, &client);
        OffsetRect(&client, origin.x, origin.y);
        print_rect("client", id, client);
        POINT at;
        if (find_part(window, HTCLOSE, at)) std::printf("closebox %d %ld %ld\n", id, at.x, at.y);
        if (find_part(window, HTMENU, at)) std::printf("menubar %d %ld %ld\n", id, at.x, at.y);
        for (HWND child : children_of(window)) {
            GetWindowRect(child, &r);
            ids[child] = GetDlgCtrlID(child);
            print_rect("control", GetDlgCtrlID(child), r);
        }
    }
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    if (GetGUIThreadInfo(thread, &gui)) {
        const auto id = [&](HWND window) { return ids.count(window) != 0 ? std::to_string(ids[window]) : "none"; };
        std::printf("active %s\nfocus %s\n", id(gui.hwndActive).c_str(), id(gui.hwndFocus).c_str());
    }
    return 0;
}

}  // namespace

// Answers "state" on standard input with the state and a line "end", until
// the input ends: one Wine process for all the looks of a script.
int serve() {
    _setmode(_fileno(stdout), _O_BINARY);
    std::string line;
    while (std::getline(std::cin, line) && !line.starts_with("quit")) {
        if (line.starts_with("state")) print_state();
        std::printf("end\n");
        std::fflush(stdout);
    }
    return 0;
}

int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"play" && argc >= 5 && argc % 2 == 1) return play_all(argc - 2, argv + 2);
    if (mode == L"state" && argc == 2) return print_state();
    if (mode == L"serve" && argc == 2) return serve();
    std::printf("usage: runner play EXE SESSION EXPECTED [SESSION EXPECTED ...] | runner state | runner serve\n");
    return 2;
}
