// SPDX-License-Identifier: GPL-3.0-or-later
// Ohm's law: whichever of voltage, resistance and current is 0 is found.
#include "calculators/calculators.h"
#include "calculators/power/power_ids.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace eff_ohm;
using frame::Kind;
using frame::named_by;
using numbers::is_zero;
using numbers::store;
using numbers::write_number;

// With the second texts (12, 0 and 2) as input, compute finds R = 12 / 2 = 6.00 Ohm.
constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20,
     "2 valfria av 3 fält fylls i med en punkt '.' som decimaltecken, fältet du söker svaret till lämnas orört med en "
     "nolla."},
    {Kind::Label, voltage_label, 120, 80, 100, 20, "Volt (U)"},
    named_by(voltage_label, {Kind::Field, voltage, 220, 80, 50, 20, "0", "12"}),
    {Kind::Label, resistance_label, 120, 110, 100, 20, "Resistans (R)"},
    named_by(resistance_label, {Kind::Field, resistance, 220, 110, 50, 20, "0", "0"}),
    {Kind::Label, current_label, 120, 140, 100, 20, "Ampere (I)"},
    named_by(current_label, {Kind::Field, current, 220, 140, 50, 20, "0", "2"}),
};

// Each rule looks at its own field only, so up to three boxes can follow.
void compute(frame::Form& form) {
    const float U = form.number(voltage);
    const float R = form.number(resistance);
    const float I = form.number(current);
    // The three checks are independent, so more than one box can appear. With all three fields
    // non-zero, nothing is shown.
    if (is_zero(U)) form.result("Ohms lag", write_number(store(double(R) * I), 2) + " Volt");
    if (is_zero(R)) form.result("Ohms lag", write_number(store(double(U) / I), 2) + " Ohm");
    // For example, U = 12, R = 6 and I = 0 give 2.00 Ampere.
    if (is_zero(I)) form.result("Ohms lag", write_number(store(double(U) / R), 2) + " Ampere");
}

}  // namespace

void EFF_OHM(Shell& shell) {
    frame::run(shell, {.window = window,
                       .name = "EFF_OHM",
                       .layout = layout,
                       .buttons = {{example_button, 200}},
                       .compute = compute});
}

}  // namespace sparvik
