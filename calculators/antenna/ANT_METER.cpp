// SPDX-License-Identifier: GPL-3.0-or-later
// A quarter, a half, five eighths and a whole wavelength, shortened by an index.
#include "calculators/antenna/antenna_ids.h"
#include "calculators/calculators.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace ant_meter;
using frame::Kind;
using frame::named_by;
using numbers::is_zero;
using numbers::store;
using numbers::write_number;

// Turns a frequency in kHz and a shortening index into four antenna lengths in metres. Two
// label-field pairs take the inputs. compute skips the work if either input is zero. ANT_METER
// hands the layout, compute and the example button to frame::run.
constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20,
     "Beräkna olika antennlängder, fyll i båda fälten med en punkt '.' som decimaltecken!"},
    {Kind::Label, frequency_label, 120, 80, 100, 20, "Frekvens i kHz"},
    named_by(frequency_label, {Kind::Field, frequency, 220, 80, 50, 20, "0", "27105"}),
    {Kind::Label, velocity_factor_label, 120, 110, 100, 20, "Index, 0.95"},
    named_by(velocity_factor_label, {Kind::Field, velocity_factor, 220, 110, 50, 20, "0", "0.95"}),
};

// Each length is worked out afresh from F and K and stored once.
void compute(frame::Form& form) {
    const float F = form.number(frequency);
    const float K = form.number(velocity_factor);
    if (is_zero(F) || is_zero(K)) return;
    // The wavelength stays in double and is never stored, so each length is rounded to float only
    // once.
    const double wavelength = 300000 / double(F);  // metres, F in kHz
    const float whole = store(wavelength * K);
    const float quarter = store(wavelength * K / 4);
    const float five_eighths = store(wavelength * K / 8 * 5);
    const float half = store(wavelength * K / 2);
    // The lines appear in rising order (quarter, half, five eighths, whole), which is not the
    // order in which they are computed. With the example values 27105 kHz and 0.95 the raw lengths
    // are about 2.6287, 5.2573, 6.5717 and 10.5147 m.
    form.result("ANT_METER()", "Antennlängd 1/4 " + write_number(quarter, 2) + " Meter\nAntennlängd 1/2 " +
                                   write_number(half, 2) + " Meter\nAntennlängd 5/8 " + write_number(five_eighths, 2) +
                                   " Meter\nAntennlängd 1/1 " + write_number(whole, 2) + " Meter");
}

}  // namespace

void ANT_METER(Shell& shell) {
    frame::run(shell, {.window = window,
                       .name = "ANT_METER",
                       .layout = layout,
                       .buttons = {{example_button, 220}},
                       .compute = compute});
}

}  // namespace sparvik
