// SPDX-License-Identifier: GPL-3.0-or-later
// Inductive reactance: any two of frequency, inductance and reactance.
#include "calculators/calculators.h"
#include "calculators/reactance/reactance_ids.h"
#include "numbers/constants.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace rea_ind;
using frame::Kind;
using frame::named_by;
using numbers::is_zero;
using numbers::store;
using numbers::two_pi;
using numbers::write_number;

constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20, "Fyll i två valfria fält med en punkt '.' som decimaltecken!"},
    {Kind::Label, frequency_label, 120, 80, 120, 20, "Frekvens i MHz"},
    named_by(frequency_label, {Kind::Field, frequency, 240, 80, 50, 20, "0", "27.105"}),
    {Kind::Label, inductance_label, 120, 110, 120, 20, "Induktans i uH"},
    named_by(inductance_label, {Kind::Field, inductance, 240, 110, 50, 20, "0", "0"}),
    {Kind::Label, reactance_label, 120, 140, 120, 20, "Reaktans i Ohm"},
    named_by(reactance_label, {Kind::Field, reactance, 240, 140, 50, 20, "0", "50"}),
};

// With MHz and uH the powers of ten cancel: X = 2 pi F L in ohms.
void compute(frame::Form& form) {
    const float F = form.number(frequency);
    const float L = form.number(inductance);
    const float X = form.number(reactance);
    // A field is given when it is not zero. Each branch needs exactly two given fields and the
    // third at zero; any other pattern shows no result.
    const bool f = !is_zero(F), l = !is_zero(L), x = !is_zero(X);

    if (f && l && !x) {
        // For example, F = 10 and L = 1 give 62.83 Ohm.
        form.result("Induktiv reaktans", write_number(store(double(F) * two_pi * L), 2) + " Ohm");
    } else if (f && x && !l) {
        // The inductance in uH is X / (2π F). For example, X = 62.83 and F = 10 give 1.00 uH.
        form.result("Induktansen är ", write_number(store(X / (double(F) * two_pi)), 2) + " uH");
    } else if (x && l && !f) {
        // The frequency in MHz is X / (2π L). For example, X = 62.83 and L = 1 give 10.00 MHz.
        form.result("Frekvensen är ", write_number(store(X / (double(L) * two_pi)), 2) + " MHz");
    }
}

}  // namespace

void REA_IND(Shell& shell) {
    frame::run(shell, {.window = window,
                       .name = "REA_IND",
                       .layout = layout,
                       .buttons = {{example_button, 200}},
                       .compute = compute});
}

}  // namespace sparvik
