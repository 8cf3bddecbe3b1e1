// SPDX-License-Identifier: GPL-3.0-or-later
// Two resistors in parallel.
#include "calculators/calculators.h"
#include "calculators/series_parallel/series_parallel_ids.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace serie_para;
using frame::Kind;
using frame::named_by;
using numbers::is_zero;
using numbers::store;
using numbers::write_number;

// The second texts give R1 = 47 and R2 = 680.
constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20,
     "Parallellkoppling av motstånd, båda fälten fylls i med en punkt '.' som decimaltecken"},
    {Kind::Label, r1_label, 120, 80, 120, 20, "Motstånd R1 Ohm"},
    named_by(r1_label, {Kind::Field, r1, 240, 80, 50, 20, "0", "47"}),
    {Kind::Label, r2_label, 120, 110, 120, 20, "Motstånd R2 Ohm"},
    named_by(r2_label, {Kind::Field, r2, 240, 110, 50, 20, "0", "680"}),
};

// Each conductance is stored before they are added.
void compute(frame::Form& form) {
    const float R1 = form.number(r1);
    const float R2 = form.number(r2);
    // Both resistors are needed. A zero in either field leaves no result, and nothing is divided
    // by it.
    if (is_zero(R1) || is_zero(R2)) return;
    // For example, G1 = 1/47 ≈ 0.021277 and G2 = 1/680 ≈ 0.0014706.
    const float G1 = store(1.0 / R1);
    const float G2 = store(1.0 / R2);
    // With those values, Rt = 1 / 0.022748 ≈ 43.96, shown as 44.0 Ohm.
    const float Rt = store(1.0 / (double(G1) + G2));
    form.result("Parallellkoppling av motstånden", "Total resistans är " + write_number(Rt, 1) + " Ohm");
}

}  // namespace

void SERIE_PARA(Shell& shell) {
    frame::run(shell, {.window = window,
                       .name = "SERIE_PARA",
                       .layout = layout,
                       .buttons = {{example_button, 200}},
                       .compute = compute});
}

}  // namespace sparvik
