// SPDX-License-Identifier: GPL-3.0-or-later
// Toroid core: any two of AL value, inductance and whole turns.
#include <cmath>
#include <cstdint>

#include "calculators/calculators.h"
#include "calculators/inductance/inductance_ids.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace ind_toroid;
using frame::Kind;
using frame::named_by;
using numbers::store;
using numbers::write_number;

// With the example's AL of 12 nH and 58.5 uH, turns = sqrt(58.5 / 120) * 100 ≈ 0.698 * 100 ≈ 69.8,
// shown as a whole number.
constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20,
     "Fyll i 2 valfria fält, ev decimaler anges med en punkt '.' som decimaltecken."},
    {Kind::Label, al_value_label, 120, 80, 120, 20, "AL-värde i nH"},
    named_by(al_value_label, {Kind::Field, al_value, 240, 80, 50, 20, "0", "12"}),
    {Kind::Label, inductance_label, 120, 110, 120, 20, "Induktans i uH"},
    named_by(inductance_label, {Kind::Field, inductance, 240, 110, 50, 20, "0", "58.5"}),
    {Kind::Label, turns_label, 120, 140, 120, 20, "Antal varv"},
    named_by(turns_label, {Kind::Field, turns, 240, 140, 50, 20, "0", "0"}),
};

void compute(frame::Form& form) {
    const float AL = form.number(al_value);
    const float L = form.number(inductance);
    // Whole turns: NaN counts as none, values beyond the range saturate.
    const std::int32_t N = numbers::to_int32(form.number(turns));
    // n tests the integer, not the typed text, so any turns value that to_int32 makes 0 counts as
    // an empty field.
    const bool al = !numbers::is_zero(AL), l = !numbers::is_zero(L), n = N != 0;
    // The square is taken in double, so even a saturated count cannot overflow int32.
    const double n_squared = double(N) * N;

    if (al && l && !n) {
        // L = AL N^2 / 1000, with AL in nH and L in uH, so N = sqrt(1000 L / AL). The code writes
        // this as sqrt(L / (10 AL)) * 100.
        form.result("Antal varv på toroidkärnan är ",
                    write_number(store(std::sqrt(double(L) / (double(AL) * 10.0)) * 100.0), 0) + " varv.");
    } else if (al && n && !l) {
        // For example, 12 nH and 70 turns give 12 * 4900 / 1000 = 58.8 uH.
        form.result("Induktansen är ", write_number(store(double(AL) * n_squared / 1000.0), 2) + " uH.");
    } else if (l && n && !al) {
        // The same relation, solved for AL. Three filled fields, or fewer than two, fall through
        // every branch and show nothing.
        form.result("AL-värdet är ", write_number(store(double(L) * 1000.0 / n_squared), 0) + " nH.");
    }
}

}  // namespace

// The example button is placed at x = 230.
void IND_TOROID(Shell& shell) {
    frame::run(shell, {.window = window,
                       .name = "IND_TOROID",
                       .layout = layout,
                       .buttons = {{example_button, 230}},
                       .compute = compute});
}

}  // namespace sparvik
