// SPDX-License-Identifier: GPL-3.0-or-later
// Characteristic impedance of an open two-wire line from spacing and wire diameter.
#include "calculators/antenna/antenna_ids.h"
#include "calculators/calculators.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace ant_stege;
using frame::Kind;
using frame::named_by;
using numbers::is_zero;
using numbers::ln;
using numbers::store;
using numbers::write_number;

constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20, "Fyll i båda fälten med en punkt '.' som decimaltecken!"},
    {Kind::Label, spacing_label, 120, 80, 100, 20, "Trådavstånd i mm"},
    named_by(spacing_label, {Kind::Field, spacing, 220, 80, 50, 20, "0", "120"}),
    {Kind::Label, wire_diameter_label, 120, 110, 100, 20, "Tråddiameter mm"},
    named_by(wire_diameter_label, {Kind::Field, wire_diameter, 220, 110, 50, 20, "0", "1.3"}),
};

// Z = 120 ln(2S / d). With the common logarithm in place of the natural one
// a 120 mm line of 1.3 mm wire came out at 272 ohms instead of about 626.
void compute(frame::Form& form) {
    const float S = form.number(spacing);
    const float W = form.number(wire_diameter);
    if (is_zero(S) || is_zero(W)) return;
    const float q = store(2 * double(S) / W);
    const float L = store(ln(q));
    const float Z = store(double(L) * 120);
    form.result("ANT_STEGE()", "Impendansen är " + write_number(Z, 2) + " Ohm");
}

}  // namespace

void ANT_STEGE(Shell& shell) {
    frame::run(shell, {.window = window,
                       .name = "ANT_STEGE",
                       .layout = layout,
                       .buttons = {{example_button, 220}},
                       .compute = compute});
}

}  // namespace sparvik
