// SPDX-License-Identifier: GPL-3.0-or-later
// Transformer: whichever of the turns and impedances is 0 is found from the
// rule that the impedance ratio is the square of the turns ratio.
#include <cmath>

#include "calculators/calculators.h"
#include "calculators/impedance/impedance_ids.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace imp_trafo;
using frame::Kind;
using frame::named_by;
using numbers::is_zero;
using numbers::store;
using numbers::write_number;

constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20, "Fyll i 3 valfria fält med data, lämna det 4:e med en nolla ifylld"},
    {Kind::Label, primary_turns_label, 120, 80, 120, 20, "Antal varv primär"},
    named_by(primary_turns_label, {Kind::Field, primary_turns, 240, 80, 50, 20, "0", "13"}),
    {Kind::Label, primary_impedance_label, 120, 110, 120, 20, "Impendans primär"},
    named_by(primary_impedance_label, {Kind::Field, primary_impedance, 240, 110, 50, 20, "0", "50"}),
    {Kind::Label, secondary_turns_label, 120, 140, 120, 20, "Antal varv sekundär"},
    named_by(secondary_turns_label, {Kind::Field, secondary_turns, 240, 140, 50, 20, "0", "0"}),
    {Kind::Label, secondary_impedance_label, 120, 170, 120, 20, "Impendans sekundär"},
    named_by(secondary_impedance_label, {Kind::Field, secondary_impedance, 240, 170, 50, 20, "0", "8"}),
};

void compute(frame::Form& form) {
    const float Np = form.number(primary_turns);
    const float Zp = form.number(primary_impedance);
    const float Ns = form.number(secondary_turns);
    const float Zs = form.number(secondary_impedance);
    // Each bool adds as 0 or 1, so zeros counts the empty fields. Exactly one field must be 0, or
    // nothing is shown. This also keeps every division below away from a zero divisor, since each
    // branch divides only by fields known to be non-zero.
    const int zeros = is_zero(Np) + is_zero(Zp) + is_zero(Ns) + is_zero(Zs);
    if (zeros != 1) return;

    // Every result is written with no decimals, after the given title and followed by its unit.
    const auto show = [&form](const char* title, float value, const char* unit) {
        form.result(title, write_number(value, 0) + unit);
    };
    if (is_zero(Np)) {
        // Zp / Zs = (Np / Ns)^2, solved for Np.
        show("Primär ", store(std::sqrt(double(Zp) / Zs) * Ns), " varv");
    } else if (is_zero(Zp)) {
        show("Primär ", store((double(Np) / Ns) * (double(Np) / Ns) * Zs), " Ohm impendans");
    } else if (is_zero(Ns)) {
        show("Sekundär ", store(std::sqrt(double(Zs) / Zp) * Np), " varv");
    } else {
        // Zs = Zp (Ns / Np)^2, computed as the square of Ns sqrt(Zp) / Np. With Np 13, Zp 50 and
        // Ns 5.2 this gives (5.2 * 7.071 / 13)^2 ≈ 2.828^2 ≈ 8, the example's secondary impedance.
        const double t = Ns * std::sqrt(double(Zp)) / Np;
        show("Sekundär ", store(t * t), " Ohm impendans");
    }
}

}  // namespace

// The example button is placed at x = 230.
void IMP_TRAFO(Shell& shell) {
    frame::run(shell, {.window = window,
                       .name = "IMP_TRAFO",
                       .layout = layout,
                       .buttons = {{example_button, 230}},
                       .compute = compute});
}

}  // namespace sparvik
