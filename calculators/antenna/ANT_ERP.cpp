// SPDX-License-Identifier: GPL-3.0-or-later
// Efficiency and effective radiated power of a Marconi antenna.
#include "calculators/antenna/antenna_ids.h"
#include "calculators/calculators.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace ant_erp;
using frame::Kind;
using frame::named_by;
using numbers::is_zero;
using numbers::store;
using numbers::write_number;

// The first label is wider than the other two; all fields share x 280.
constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20,
     "Beräkna ERP i en Marconiantenn, fyll i alla fälten med en punkt '.' som decimaltecken!"},
    {Kind::Label, radiation_resistance_label, 120, 80, 150, 20, "RRad (radiation resistance)"},
    named_by(radiation_resistance_label, {Kind::Field, radiation_resistance, 280, 80, 50, 20, "0", "0.42"}),
    {Kind::Label, loss_resistance_label, 120, 110, 120, 20, "RL (resistance loss)"},
    named_by(loss_resistance_label, {Kind::Field, loss_resistance, 280, 110, 50, 20, "0", "40.96"}),
    {Kind::Label, power_label, 120, 140, 120, 20, "Output PA Watt"},
    named_by(power_label, {Kind::Field, power, 280, 140, 50, 20, "0", "64"}),
};

void compute(frame::Form& form) {
    const float Rr = form.number(radiation_resistance);
    const float Rl = form.number(loss_resistance);
    const float P = form.number(power);
    // A zero in any of the three fields returns before anything is posted.
    if (is_zero(Rr) || is_zero(Rl) || is_zero(P)) return;
    const float s = store(double(Rr) + Rl);
    // The efficiency is the radiation share of the total resistance, Rr / (Rr + Rl), scaled by 100
    // and stored as a float.
    const float eff = store(double(Rr) / s * 100);  // per cent
    // ERP divides the stored per-cent value back by 100. It therefore carries the float rounding
    // of eff instead of using Rr / s directly.
    const float erp = store(double(P) * (double(eff) / 100));
    // With the example values Rr 0.42, Rl 40.96 and P 64: s is 41.38, eff is about 1.015 per cent
    // and ERP is about 0.650 W.
    form.result("ANT_ERP()", "Antennens effektivitet är " + write_number(eff, 3) + " %\nAntennens ERP är " +
                                 write_number(erp, 3) + " Watt");
}

}  // namespace

// Passes the ERP layout and compute to frame::run, with the example button at 220 as its one
// button entry.
void ANT_ERP(Shell& shell) {
    frame::run(shell, {.window = window,
                       .name = "ANT_ERP",
                       .layout = layout,
                       .buttons = {{example_button, 220}},
                       .compute = compute});
}

}  // namespace sparvik
