// SPDX-License-Identifier: GPL-3.0-or-later
// Capacitive reactance: any two of frequency, capacitance and reactance.
#include "calculators/calculators.h"
#include "calculators/reactance/reactance_ids.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace rea_kap;
using frame::Kind;
using frame::named_by;
using numbers::is_zero;
using numbers::store;
using numbers::write_number;

// The second texts give F = 27.105 and C = 120, so compute finds X = 159155 / (27.105 · 120) ≈
// 48.93 Ohm.
constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20, "Fyll i två valfria fält med en punkt '.' som decimaltecken!"},
    {Kind::Label, frequency_label, 120, 80, 120, 20, "Frekvens i MHz"},
    named_by(frequency_label, {Kind::Field, frequency, 240, 80, 50, 20, "0", "27.105"}),
    {Kind::Label, capacitance_label, 120, 110, 120, 20, "Kapacitans i pF"},
    named_by(capacitance_label, {Kind::Field, capacitance, 240, 110, 50, 20, "0", "120"}),
    {Kind::Label, reactance_label, 120, 140, 120, 20, "Reaktans i Ohm"},
    named_by(reactance_label, {Kind::Field, reactance, 240, 140, 50, 20, "0", "0"}),
};

// 10^6 / 2 pi to the nearest whole number: MHz, pF and ohms need no other factor.
constexpr float scale = 159155.0F;

void compute(frame::Form& form) {
    const float F = form.number(frequency);
    const float Cp = form.number(capacitance);
    const float X = form.number(reactance);
    // A field is given when it is not zero. Exactly two must be given; any other pattern shows
    // nothing.
    const bool f = !is_zero(F), c = !is_zero(Cp), x = !is_zero(X);

    // In all three branches the unknown is scale divided by the product of the two given values.
    if (f && c && !x) {
        form.result("Kapacitiv reaktans", write_number(store(scale / (double(F) * Cp)), 2) + " Ohm");
    } else if (x && c && !f) {
        // For example, X = 48.93 and C = 120 give 159155 / 5871.6 ≈ 27.11 MHz.
        form.result("Frekvensen är", write_number(store(scale / (double(Cp) * X)), 2) + " MHz");
    } else if (x && f && !c) {
        // For example, F = 27.105 and X = 48.93 give back about 120 pF.
        form.result("Kapacitansen är", write_number(store(scale / (double(F) * X)), 2) + " pF");
    }
}

}  // namespace

void REA_KAP(Shell& shell) {
    frame::run(shell, {.window = window,
                       .name = "REA_KAP",
                       .layout = layout,
                       .buttons = {{example_button, 200}},
                       .compute = compute});
}

}  // namespace sparvik
