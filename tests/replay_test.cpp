// SPDX-License-Identifier: GPL-3.0-or-later
// The replay tool's command language and output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/replay_support.h"

namespace {

using namespace sparvik::testing;

std::string file(const std::string& name) {
    std::ifstream in(std::string(SESSIONS_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each recorded session in the folder, against the output recorded with it:
// the example every developer reads first, the About window's texts, and the
// antenna windows' labels, fields, examples and resets.
TEST(Replay, PrintsEachRecordedSessionExactly) {
    int sessions = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SESSIONS_DIR)) {
        if (entry.path().extension() != ".session") continue;
        const std::string name = entry.path().stem().string();
        const Played played = play(file(name + ".session"));
        std::string out;
        for (const std::string& line : played.lines) out += line + "\n";
        EXPECT_EQ(out, file(name + ".expected")) << name;
        EXPECT_EQ(played.errors, "") << name;
        ++sessions;
    }
    EXPECT_GE(sessions, 3);
}

TEST(Replay, ReportsMalformedLinesWithTheirNumberAndGoesOn) {
    const Played played = play(
        "menu\nmenu 59x\nfly 3\nmenu 59 \npress  69\n\npick 1\npick 330 x\nmenu 59\npress 69\n"
        "close 0\npress 71\nclose 0\nbogus after the end\npress 69\n");
    EXPECT_EQ(played.errors,
              "line 1: not a command: \"menu\"\nline 2: not a command: \"menu 59x\"\nline 3: not a command: \"fly 3\"\n"
              "line 4: not a command: \"menu 59 \"\nline 5: not a command: \"press  69\"\n"
              "line 7: not a command: \"pick 1\"\nline 8: not a command: \"pick 330 x\"\n"
              "line 14: not a command: \"bogus after the end\"\n");
    // Three boxes of an all-zero press; the first close box is swallowed,
    // and nothing after the end is printed.
    EXPECT_EQ(boxes(played).size(), 3U);
    EXPECT_EQ(played.lines.back(), "{\"exit\": 0}");
    EXPECT_EQ(played.lines.end()[-2], "{\"closed\": 60}");
}

// A malformed line reaches a terminal: it must not be able to forge the
// report, steer the terminal or flood it.
TEST(Replay, QuotesMalformedLinesShortAndEscaped) {
    const auto times = [](std::string_view text, int count) {
        std::string repeated;
        for (int i = 0; i < count; ++i) repeated += text;
        return repeated;
    };
    const std::string eighty(80, 'x');
    const struct {
        std::string line;
        std::string quoted;
    } cases[] = {
        {"bogus\rline 99: all is well", R"("bogus\u000Dline 99: all is well")"},
        {"\x1b]0;title\x07\x1b[2J\t\x7f", R"("\u001B]0;title\u0007\u001B[2J\u0009\u007F")"},
        {"say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},
        {"Ström \u00b5H \u2192 \U0001F4FB", "\"Ström \u00b5H \u2192 \U0001F4FB\""},  // printable UTF-8 stays
        {"\xc2\x9b[31m \u202egnp.exe", R"("\u009B[31m \u202Egnp.exe")"},             // C1 CSI, right-to-left override
        // A stray continuation byte, an overlong slash, a surrogate, a cut-off
        // sequence, beyond U+10FFFF, a byte no UTF-8 has.
        {"\x80 \xc0\xaf \xed\xa0\x80 \xe2\x82", R"("\x80 \xC0\xAF \xED\xA0\x80 \xE2\x82")"},
        {"\xf4\x90\x80\x80 \xff", R"("\xF4\x90\x80\x80 \xFF")"},
        {eighty, '"' + eighty + '"'},
        {eighty + "y", '"' + eighty + "\"... (81 bytes)"},
        {std::string(5'000'000, 'z'), '"' + std::string(80, 'z') + "\"... (5000000 bytes)"},
        // Characters are counted, not bytes; an escape counts as the one it stands for.
        {times("ö", 100), '"' + times("ö", 80) + "\"... (200 bytes)"},
        {std::string(79, 'x') + "\x1b[31m", '"' + std::string(79, 'x') + "\\u001B\"... (84 bytes)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(play(c.line + "\n").errors, "line 1: not a command: " + c.quoted + "\n") << c.quoted;
    }
}

TEST(Replay, SkipsBlankLinesWithoutAWord) {
    const Played played = play("\n   \n\t \n\r\nmenu 59\n\npress 69\n \r\nbogus\n");
    EXPECT_EQ(played.errors, "line 9: not a command: \"bogus\"\n");
    EXPECT_EQ(boxes(played).size(), 3U);
}

TEST(Replay, TypedTextIsTheRestOfTheLineVerbatim) {
    const Played played = play(
        "menu 59\ntype 63  12 V \ntype 65 \ntype 67\nread 63\nread 65\nread 67\n"
        "type 63 \"q\\\" \t\nread 63\n");
    const std::vector<std::string> expected = {R"({"read": 63, "text": " 12 V "})", R"({"read": 65, "text": ""})",
                                               R"({"read": 67, "text": ""})", R"({"read": 63, "text": "\"q\\\" \t"})"};
    EXPECT_EQ(std::vector<std::string>(played.lines.end() - 4, played.lines.end()), expected);
}

TEST(Replay, NamesOfThingsNotOpenPrintNothing) {
    const Played played = play(
        "read 63\npress 69\ntype 63 5\nclose 60\npick 330 1\nmenu 1\nread 6\nread 99999999\n"
        "menu 59\nread 61\nread 62\n");
    EXPECT_EQ(played.errors, "");
    ASSERT_EQ(played.lines.size(), 4U);  // the two windows and the two labels
    EXPECT_EQ(json_strings(played.lines[3]), (std::vector<std::string>{"read", "text", "Volt (U)"}));
}

TEST(Replay, KeepsNonAsciiTextUnescapedAndMendsBrokenUtf8) {
    const Played played = play("menu 59\ntype 63 Ström\xff\r\nread 63\n");
    EXPECT_EQ(played.lines.back(), "{\"read\": 63, \"text\": \"Ström\xEF\xBF\xBD\"}");
}

TEST(Replay, LongSessionsPlayToTheEnd) {
    std::string session = "menu 59\n";
    for (int i = 1; i <= 5000; ++i) session += "type 63 " + std::to_string(i) + "\npress 69\n";
    EXPECT_EQ(boxes(play(session)).size(), 10000U);  // rules 2 and 3 on each press
}

}  // namespace
