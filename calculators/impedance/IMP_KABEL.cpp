// SPDX-License-Identifier: GPL-3.0-or-later
// Air-insulated coaxial line: the conductor diameters for 50 and 75 Ohm.
#include "calculators/calculators.h"
#include "calculators/impedance/impedance_ids.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace imp_kabel;
using frame::Kind;
using frame::named_by;
using numbers::is_zero;
using numbers::store;
using numbers::write_number;

// Diameter ratios for 50 and 75 Ohm in air: 10 raised to Z / 138.
constexpr float k50 = 2.30313F;
constexpr float k75 = 3.49525F;

constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20,
     "Fyll i ett av fälten för att se resultatet, med en punkt '.' som decimaltecken!"},
    {Kind::Label, outer_diameter_label, 120, 80, 200, 20, "Ange ytterledarens inre diameter"},
    named_by(outer_diameter_label, {Kind::Field, outer_diameter, 340, 80, 50, 20, "0", "0"}),
    {Kind::Label, inner_diameter_label, 120, 110, 200, 20, "Ange innerledarens yttre diameter"},
    named_by(inner_diameter_label, {Kind::Field, inner_diameter, 340, 110, 50, 20, "0", "2.8"}),
};

// The two fields work independently. D is divided by each ratio to give the inner conductor, and d
// is multiplied by each ratio to give the outer conductor. All four lines are always shown, so a
// field left at 0 yields lines reading 0.00.
void compute(frame::Form& form) {
    const float D = form.number(outer_diameter);
    const float d = form.number(inner_diameter);
    // Nothing is shown only when both fields are 0. With the example's d = 2.8, outer50 = 2.8 *
    // 2.30313 ≈ 6.45 and outer75 ≈ 9.79.
    if (is_zero(D) && is_zero(d)) return;
    const float inner50 = store(double(D) / k50);
    const float inner75 = store(double(D) / k75);
    // The outer diameters keep their decimals: whole numbers showed 6.45 as 6.00.
    const float outer50 = store(double(d) * k50);
    const float outer75 = store(double(d) * k75);
    // Each value is written with two decimals, and a blank line separates the inner pair from the
    // outer pair.
    form.result("Beräkningar ger följande resultat", "Innerledare vid 50 Ohm " + write_number(inner50, 2) +
                                                         "\nInnerledare vid 75 Ohm " + write_number(inner75, 2) +
                                                         "\n\nYtterledare vid 50 Ohm " + write_number(outer50, 2) +
                                                         "\nYtterledare vid 75 Ohm  " + write_number(outer75, 2));
}

}  // namespace

// Hands the layout and compute to frame::run, with the example button placed at x = 200.
void IMP_KABEL(Shell& shell) {
    frame::run(shell, {.window = window,
                       .name = "IMP_KABEL",
                       .layout = layout,
                       .buttons = {{example_button, 200}},
                       .compute = compute});
}

}  // namespace sparvik
