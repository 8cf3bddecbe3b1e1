// SPDX-License-Identifier: GPL-3.0-or-later
// Effective height of a Marconi antenna from its vertical and horizontal parts.
#include "calculators/antenna/antenna_ids.h"
#include "calculators/calculators.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace ant_effektiv;
using frame::Kind;
using frame::named_by;
using numbers::is_zero;
using numbers::store;
using numbers::write_number;

// Works out the effective height of a Marconi antenna from a vertical height and a horizontal
// length. Each input has a label and a field that starts at 0 and has an example value. compute
// reads both fields and posts one line through form.result. ANT_EFFEKTIV hands the layout, compute
// and the example button to frame::run.
constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20,
     "Beräkna Marconiantennens effektiva höjd, fyll i båda fälten med en punkt '.' som decimaltecken!"},
    {Kind::Label, vertical_height_label, 120, 80, 100, 20, "Vertikal höjd"},
    named_by(vertical_height_label, {Kind::Field, vertical_height, 220, 80, 50, 20, "0", "25"}),
    {Kind::Label, horizontal_length_label, 120, 110, 100, 20, "Horisontell längd"},
    named_by(horizontal_length_label, {Kind::Field, horizontal_length, 220, 110, 50, 20, "0", "30"}),
};

// he = h (a + 2b) / (2 (a + b)), every step stored.
void compute(frame::Form& form) {
    const float h = form.number(vertical_height);
    const float l = form.number(horizontal_length);
    // If either field is zero, the function returns before form.result, so nothing is posted.
    if (is_zero(h) || is_zero(l)) return;
    // Each product is worked out in double and passed through store into a float before the next
    // step uses it.
    const float a = store(double(h) * 6);
    const float b = store(double(l) * 5);
    const float num = store(double(b) * 2 + a);
    const float den = store((double(b) + a) * 2);
    const float r = store(double(num) / den);
    // With the example values h 25 and l 30: a 150, b 150, num 450, den 600, r 0.75, so he is
    // 18.75.
    const float he = store(double(h) * r);
    form.result("ANT_EFFEKTIV()", "Antennens effektiva höjd är " + write_number(he, 2) + " Meter");
}

}  // namespace

// The example button is the only entry in .buttons and is passed with 220.
void ANT_EFFEKTIV(Shell& shell) {
    frame::run(shell, {.window = window,
                       .name = "ANT_EFFEKTIV",
                       .layout = layout,
                       .buttons = {{example_button, 220}},
                       .compute = compute});
}

}  // namespace sparvik
