// SPDX-License-Identifier: GPL-3.0-or-later
// Voltage divider: two resistors in series on a supply voltage.
#include "calculators/calculators.h"
#include "calculators/series_parallel/series_parallel_ids.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace serie_ohm;
using frame::Kind;
using frame::named_by;
using numbers::is_zero;
using numbers::store;
using numbers::write_number;

// The second texts give U = 48, R1 = 68 and R2 = 680; compute's steps trace these values.
constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20,
     "Spänningsdelare, alla 3 fälten fylls i med en punkt '.' som decimaltecken"},
    {Kind::Label, voltage_label, 120, 80, 120, 20, "Spänning Volt"},
    named_by(voltage_label, {Kind::Field, voltage, 240, 80, 50, 20, "0", "48"}),
    {Kind::Label, r1_label, 120, 110, 120, 20, "Motstånd R1 Ohm"},
    named_by(r1_label, {Kind::Field, r1, 240, 110, 50, 20, "0", "68"}),
    {Kind::Label, r2_label, 120, 140, 120, 20, "Motstånd R2 Ohm"},
    named_by(r2_label, {Kind::Field, r2, 240, 140, 50, 20, "0", "680"}),
};

// Each quantity is stored as it is found and the later ones use the stored value.
void compute(frame::Form& form) {
    const float U = form.number(voltage);
    const float R1 = form.number(r1);
    const float R2 = form.number(r2);
    // All three fields must be non-zero. If any one is missing, no result is shown.
    if (is_zero(U) || is_zero(R1) || is_zero(R2)) return;
    // For example, Rt = 68 + 680 = 748 Ohm.
    const float Rt = store(double(R1) + R2);
    // For example, I = 48 / 748 ≈ 0.0642 A, shown as 0.06 Ampere.
    const float I = store(double(U) / Rt);
    // The power uses the stored I: 48 · 0.0642 ≈ 3.08 Watt.
    const float P = store(double(U) * I);
    // U1 = 68 / 748 · 48 ≈ 4.4 Volt and U2 = 680 / 748 · 48 ≈ 43.6 Volt. Both come from the
    // resistor ratio rather than from I, so they add up to U within rounding.
    const float U1 = store(double(R1) / Rt * U);
    const float U2 = store(double(R2) / Rt * U);
    // All five results go into one box. The voltages get one digit after the point, the power and
    // current two, and Rt none.
    form.result("Beräkningar ger följande resultat",
                "Spänning över R1 är " + write_number(U1, 1) + " Volt\nSpänning över R2 är " + write_number(U2, 1) +
                    " Volt\nKopplingen förbrukar " + write_number(P, 2) + " Watt\nKopplingen drar " +
                    write_number(I, 2) + " Ampere\nTotala resistansen är " + write_number(Rt, 0) + " Ohm");
}

}  // namespace

void SERIE_OHM(Shell& shell) {
    frame::run(shell, {.window = window,
                       .name = "SERIE_OHM",
                       .layout = layout,
                       .buttons = {{example_button, 200}},
                       .compute = compute});
}

}  // namespace sparvik
