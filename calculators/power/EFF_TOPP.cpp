// SPDX-License-Identifier: GPL-3.0-or-later
// RMS and peak-to-peak voltage of a sine from its peak, and its power in R.
#include <cmath>

#include "calculators/calculators.h"
#include "calculators/power/power_ids.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace eff_topp;
using frame::Kind;
using frame::named_by;
using numbers::is_zero;
using numbers::store;
using numbers::write_number;

constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20,
     "Fyll i enbart Volt eller båda fälten med en punkt '.' som decimaltecken!"},
    {Kind::Label, peak_voltage_label, 120, 80, 100, 20, "Toppspänning (U)"},
    named_by(peak_voltage_label, {Kind::Field, peak_voltage, 220, 80, 50, 20, "0", "10"}),
    {Kind::Label, resistance_label, 120, 110, 100, 20, "Ohm (R)"},
    named_by(resistance_label, {Kind::Field, resistance, 220, 110, 50, 20, "0", "0"}),
};

void compute(frame::Form& form) {
    const float U = form.number(peak_voltage);
    const float R = form.number(resistance);
    // Without a peak voltage nothing is shown, whatever R holds.
    if (is_zero(U)) return;
    const double root2 = std::sqrt(2.0);
    // The RMS value is U/√2, so a 10 V peak gives 7.07 Volt.
    const float rms = store(U / root2);
    // R at zero picks the voltage-only answer. Vpp is twice the peak, so a 10 V peak gives 20.00
    // Volt.
    if (is_zero(R)) {
        const float peak_to_peak = store(double(U) * 2);
        form.result("EFF_TOPP()", "Effektivvärdet är " + write_number(rms, 2) + " Volt och Vpp är " +
                                      write_number(peak_to_peak, 2) + " Volt");
    } else {
        // The power keeps its decimals: rounding it to whole watts showed 6.25 W as 6.00.
        const float watts = store(((U / root2) / R * U) / root2);
        // The power is U_rms² / R, built from the unstored U/√2. For example, U = 10 and R = 8
        // give 7.071 Volt and 6.25 Watt; the RMS value gets three decimals here and two in the
        // other branch.
        form.result("EFF_TOPP()", write_number(rms, 3) + " Volt och " + write_number(watts, 2) + " Watt");
    }
}

}  // namespace

void EFF_TOPP(Shell& shell) {
    frame::run(shell, {.window = window,
                       .name = "EFF_TOPP",
                       .layout = layout,
                       .buttons = {{example_button, 220}},
                       .compute = compute});
}

}  // namespace sparvik
