// SPDX-License-Identifier: GPL-3.0-or-later
// Radiation resistance of a Marconi antenna: 160 pi^2 (h / wavelength)^2.
#include "calculators/antenna/antenna_ids.h"
#include "calculators/calculators.h"
#include "numbers/constants.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace ant_rrad;
using frame::Kind;
using frame::named_by;
using numbers::is_zero;
using numbers::pi;
using numbers::store;
using numbers::write_number;

// Two label-field pairs take a frequency in kHz and an effective height in metres. compute turns
// them into a radiation resistance posted through form.result. ANT_RRAD hands the layout, compute
// and the example button to frame::run.
constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20,
     "Beräkna radiation resistance RRad i en Marconiantenn, fyll i båda fälten med en punkt '.' som decimaltecken!"},
    {Kind::Label, frequency_label, 120, 80, 150, 20, "Frekvens i kHz"},
    named_by(frequency_label, {Kind::Field, frequency, 250, 80, 50, 20, "0", "261"}),
    {Kind::Label, effective_height_label, 120, 110, 150, 20, "Effektiv höjd i meter"},
    named_by(effective_height_label, {Kind::Field, effective_height, 250, 110, 50, 20, "0", "18.85"}),
};

void compute(frame::Form& form) {
    const float f = form.number(frequency);
    const float h = form.number(effective_height);
    if (is_zero(f) || is_zero(h)) return;
    // Unlike in the length calculator, the wavelength is stored as a float before it is squared,
    // so its rounding carries into wavelength2.
    const float wavelength = store(300000 / double(f));  // metres, f in kHz
    // k is 160 times pi squared, about 1579.14, and it is rebuilt on every call.
    const float k = store(double(pi) * pi * 160);
    const float wavelength2 = store(double(wavelength) * wavelength);
    const float h2 = store(double(h) * h);
    const float q = store(double(h2) / wavelength2);
    // With the example values 261 kHz and 18.85 m: the wavelength is about 1149.43, q is about
    // 0.000269 and R is about 0.425 ohms, close to the 0.42 the ERP calculator starts with.
    const float R = store(double(k) * q);
    form.result("ANT_RRAD()", "Radiation Resistance RRad är " + write_number(R, 2) + " Ohm");
}

}  // namespace

void ANT_RRAD(Shell& shell) {
    frame::run(shell, {.window = window,
                       .name = "ANT_RRAD",
                       .layout = layout,
                       .buttons = {{example_button, 220}},
                       .compute = compute});
}

}  // namespace sparvik
