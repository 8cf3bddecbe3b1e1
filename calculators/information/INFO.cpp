// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: a heading, six lines about the collection and "Stäng".
#include "calculators/calculators.h"
#include "calculators/information/information_ids.h"

namespace sparvik {
namespace {

using namespace info;
using frame::Kind;

// Holds the same id, face, size and bold flag as heading_fonts::about, which the program prepares
// while idle, before this window opens.
constexpr frame::Font heading_font{23, "Arial", 12, true};
// Passed as the colour of every label built by black_label.
constexpr std::uint32_t black = 0;

// Only the heading uses a font of its own; this list is handed to frame::run as .fonts.
constexpr frame::Font fonts[] = {heading_font};

// Every line sits at x 120 and is 600 wide and 20 high. font defaults to -1, which every line but
// the heading keeps.
constexpr frame::Control black_label(int id, int y, std::string_view text, int font = -1) {
    return {Kind::Label, id, 120, y, 600, 20, text, std::nullopt, {}, -1, font, black};
}

// "tilll", the trailing blank after "förekomma." and the quotes are the program's own.
constexpr frame::Control layout[] = {
    black_label(heading, 10, "Information om SPARVIK", heading_font.id),
    black_label(
        first_line, 80,
        "Programmet är tänkt som en liten sammanfattning av diverse formler som kan vara svåra att hålla i huvudet,"),
    black_label(first_line + 1, 100,
                "men bra att ha tilll hands i datorn utan att behöva ansluta sig till Internet och börja söka efter."),
    black_label(first_line + 2, 120,
                "Eftersom upphovsmannen inte på något sätt är ofelbar kan felaktigheter förekomma. "),
    black_label(first_line + 3, 140,
                "Rapportera ev. felaktigheter eller tips om förbättringar till felrapport@sparvik.example"),
    black_label(first_line + 4, 170,
                "Bakom tangentbordet vid kodningen, Trastvik med mottot 'Tänk inte, det bara förvillar!'"),
    black_label(last_line, 190, "Stort stöd vid besvärligare ekvationer har Lommaren funnits."),
    {Kind::Close, close_button, 120, 240, 100, 20, "Stäng"},
};

}  // namespace

// No compute function and no extra buttons are passed; the Close control in the layout is the
// window's only button.
void INFO(Shell& shell) {
    frame::run(shell, {.window = window, .name = "INFO", .layout = layout, .fonts = fonts});
}

}  // namespace sparvik
