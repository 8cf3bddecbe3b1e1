// SPDX-License-Identifier: GPL-3.0-or-later
// Resonance of L and C: any two of inductance, capacitance, frequency and
// characteristic impedance give the other two.
#include <cmath>

#include "calculators/calculators.h"
#include "calculators/frequency/frequency_ids.h"
#include "numbers/constants.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace fq_lc;
using frame::Kind;
using frame::named_by;
using numbers::is_zero;
using numbers::pi;
using numbers::store;
using numbers::two_pi;
using numbers::write_number;

// "Exempel" fills in L and C only, so a typed frequency or impedance stays.
constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20,
     "2 valfria av 4 fält fylls i med en punkt '.' som decimaltecken, fälten du söker svaret till lämnas orörda med "
     "nollor."},
    {Kind::Label, inductance_label, 120, 80, 100, 20, "Induktans (uH)"},
    named_by(inductance_label, {Kind::Field, inductance, 220, 80, 50, 20, "0", "16.9"}),
    {Kind::Label, capacitance_label, 120, 110, 100, 20, "Kapacitans (pF)"},
    named_by(capacitance_label, {Kind::Field, capacitance, 220, 110, 50, 20, "0", "6744"}),
    {Kind::Label, frequency_label, 120, 140, 100, 20, "Frekvens (kHz)"},
    named_by(frequency_label, {Kind::Field, frequency, 220, 140, 50, 20, "0"}),
    {Kind::Label, impedance_label, 120, 170, 100, 20, "Impendans (Ohm)"},
    named_by(impedance_label, {Kind::Field, impedance, 220, 170, 50, 20, "0"}),
};

constexpr std::string_view title = "FQ_LC()";

// kHz from pF and uH: sqrt(L * C) is in nanoseconds.
float resonant_frequency(float capacitance, float inductance) {
    const float t1 = store(double(capacitance) * inductance);
    const float t2 = store(std::sqrt(double(t1)));
    const float t3 = store(double(two_pi) * t2);
    return store((1.0 / t3) * 1000000.0);
}

// 1e12 / (4 pi^2 F^2 X): the capacitance in pF for X in uH, or the
// inductance in uH for X in pF. Kept in double precision.
double resonating(double x, float kilohertz) {
    const float p = store(double(pi) * pi);
    const float f2 = store(double(kilohertz) * kilohertz);
    const double d = double(p) * 4.0 * x * f2;
    return 1e12 / d;
}

// Ohms from uH and pF.
float impedance_of(double inductance, double capacitance) {
    return store(std::sqrt(inductance / capacitance) * 1000.0);
}

void compute(frame::Form& form) {
    const float L = form.number(inductance);
    const float Cp = form.number(capacitance);
    const float F = form.number(frequency);
    const float Z = form.number(impedance);
    const bool l = !is_zero(L), c = !is_zero(Cp), f = !is_zero(F), z = !is_zero(Z);

    if (l && c && !f && !z) {
        form.result(title, write_number(resonant_frequency(Cp, L), 2) + " kHz och " +
                               write_number(impedance_of(L, Cp), 2) + " Ohm");
    } else if (l && f && !c && !z) {
        const double capacitance = resonating(L, F);
        form.result(title,
                    write_number(capacitance, 0) + " pF och " + write_number(impedance_of(L, capacitance), 1) + " Ohm");
    } else if (l && z && !c && !f) {
        const double ohms_scaled = double(Z) * double(0.001F);
        const float capacitance = store(double(L) / (ohms_scaled * ohms_scaled));
        form.result(title, write_number(resonant_frequency(capacitance, L), 1) + " kHz och " +
                               write_number(capacitance, 1) + " pF");
    } else if (c && f && !l && !z) {
        const double inductance = resonating(Cp, F);
        form.result(title,
                    write_number(inductance, 1) + " uH och " + write_number(impedance_of(inductance, Cp), 1) + " Ohm");
    } else if (f && z && !l && !c) {
        // At a fixed frequency the impedance grows with the inductance, so
        // scale from the impedance of 100 uH.
        const float reference_l = 100.0F;
        const float reference_c = store(resonating(reference_l, F));
        const float reference_z = impedance_of(reference_l, reference_c);
        const double k = double(reference_l) / reference_z;
        const float inductance = store(double(Z) * k);
        const double capacitance = resonating(inductance, F);
        form.result(title, write_number(capacitance, 1) + " pF och " + write_number(inductance, 1) + " uH");
    }
}

}  // namespace

void FQ_LC(Shell& shell) {
    frame::run(
        shell,
        {.window = window, .name = "FQ_LC", .layout = layout, .buttons = {{example_button, 220}}, .compute = compute});
}

}  // namespace sparvik
