// SPDX-License-Identifier: GPL-3.0-or-later
// Loss resistance of a Marconi antenna from output power and antenna current.
#include "calculators/antenna/antenna_ids.h"
#include "calculators/calculators.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace ant_rl;
using frame::Kind;
using frame::named_by;
using numbers::is_zero;
using numbers::store;
using numbers::write_number;

// Two label-field pairs take the output power in watts and the RF current at the antenna. compute
// skips the work if either is zero. ANT_RL passes the layout, compute and the example button to
// frame::run.
constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20,
     "Beräkna resistance loss RL i en Marconiantenn, fyll i båda fälten med en punkt '.' som decimaltecken!"},
    {Kind::Label, power_label, 120, 80, 150, 20, "Uteffekt PA Watt"},
    named_by(power_label, {Kind::Field, power, 250, 80, 50, 20, "0", "64"}),
    {Kind::Label, current_label, 120, 110, 150, 20, "RF Ampere vid antenn"},
    named_by(current_label, {Kind::Field, current, 250, 110, 50, 20, "0", "1.25"}),
};

void compute(frame::Form& form) {
    const float P = form.number(power);
    const float I = form.number(current);
    if (is_zero(P) || is_zero(I)) return;
    // The current is squared in double and only the quotient is stored. The example values 64 W
    // and 1.25 A give 64 / 1.5625 = 40.96 ohms, which is the loss resistance the ERP calculator
    // starts with.
    const float RL = store(double(P) / (double(I) * I));
    form.result("ANT_RL()", "Resistance loss RL är " + write_number(RL, 2) + " Ohm");
}

}  // namespace

void ANT_RL(Shell& shell) {
    frame::run(
        shell,
        {.window = window, .name = "ANT_RL", .layout = layout, .buttons = {{example_button, 220}}, .compute = compute});
}

}  // namespace sparvik
