// SPDX-License-Identifier: GPL-3.0-or-later
// Decibels to a power ratio and a power ratio to decibels, both at once.
#include "calculators/calculators.h"
#include "calculators/decibel/decibel_ids.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace db_ggr;
using frame::Kind;
using frame::named_by;
using numbers::is_zero;
using numbers::store;
using numbers::write_number;

// Two label-field pairs take a decibel count, starting at 0, and a ratio, starting at 8.8. compute
// converts whichever field is nonzero. DB_GGR hands the layout, compute and the example button to
// frame::run.
constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20,
     "Beräkna decibel / antal gånger förstärkning, fälten anges med en punkt '.' som decimaltecken."},
    {Kind::Label, decibels_label, 120, 80, 120, 20, "Antal decibel"},
    named_by(decibels_label, {Kind::Field, decibels, 240, 80, 50, 20, "0", "0"}),
    {Kind::Label, times_label, 120, 110, 120, 20, "Antal gånger"},
    named_by(times_label, {Kind::Field, times, 240, 110, 50, 20, "0", "8.8"}),
};

void compute(frame::Form& form) {
    const float D = form.number(decibels);
    const float T = form.number(times);
    constexpr const char* title = "Förstärkning/Dämpning ";
    // The two branches are independent. With both fields nonzero, form.result is called twice,
    // with the dB line second. With both fields zero, nothing is called.
    if (!is_zero(D)) {
        // 10 raised to D/10: for example, 10 dB gives a ratio of 10.
        const float ratio = numbers::power(10.0F, store(double(D) / 10));
        form.result(title, write_number(ratio, 1) + " antal gånger");
    }
    if (!is_zero(T)) {
        // With the example value of 8.8 times, log10 gives about 0.9445, which makes about 9.44
        // dB.
        const float dB = store(double(numbers::log10(T)) * 10);
        form.result(title, write_number(dB, 2) + " antal dB");
    }
}

}  // namespace

void DB_GGR(Shell& shell) {
    frame::run(
        shell,
        {.window = window, .name = "DB_GGR", .layout = layout, .buttons = {{example_button, 200}}, .compute = compute});
}

}  // namespace sparvik
