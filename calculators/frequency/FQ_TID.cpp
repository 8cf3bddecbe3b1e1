// SPDX-License-Identifier: GPL-3.0-or-later
// Period time in microseconds of a frequency in MHz.
#include "calculators/calculators.h"
#include "calculators/frequency/frequency_ids.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace fq_tid;
using frame::Kind;
using frame::named_by;
using numbers::store;
using numbers::write_number;

constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20, "Ange frekvensen i MHz med en punkt '.' som decimaltecken."},
    {Kind::Label, frequency_label, 120, 80, 100, 20, "Frekvens (MHz)"},
    named_by(frequency_label, {Kind::Field, frequency, 220, 80, 50, 20, "0", "27.105"}),
};

// No test: 0 MHz gives an infinite period.
void compute(frame::Form& form) {
    const float F = form.number(frequency);
    form.result("FQ_TID()", write_number(store(1.0 / F), 5) + " tid i uS");
}

}  // namespace

void FQ_TID(Shell& shell) {
    frame::run(
        shell,
        {.window = window, .name = "FQ_TID", .layout = layout, .buttons = {{example_button, 220}}, .compute = compute});
}

}  // namespace sparvik
