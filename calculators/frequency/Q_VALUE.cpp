// SPDX-License-Identifier: GPL-3.0-or-later
// Q of a series resistance and reactance.
#include "calculators/calculators.h"
#include "calculators/frequency/frequency_ids.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace q_value;
using frame::Kind;
using frame::named_by;
using numbers::store;
using numbers::write_number;

constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20, "Fyll i båda fälten med en punkt '.' som decimaltecken."},
    {Kind::Label, resistance_label, 120, 80, 100, 20, "Resistans (Rs)"},
    named_by(resistance_label, {Kind::Field, resistance, 220, 80, 50, 20, "0", "3.68"}),
    {Kind::Label, reactance_label, 120, 110, 100, 20, "Reaktans (Xs)"},
    named_by(reactance_label, {Kind::Field, reactance, 220, 110, 50, 20, "0", "59.45"}),
};

// Q = Xs / Rs: the reactance over the loss resistance, so a good coil
// has a large Q.
void compute(frame::Form& form) {
    const float Rs = form.number(resistance);
    const float Xs = form.number(reactance);
    if (Rs > 0.0F && Xs > 0.0F) form.result("Q-Värdet är ", write_number(store(double(Xs) / Rs), 2));
}

}  // namespace

void Q_VALUE(Shell& shell) {
    frame::run(shell, {.window = window,
                       .name = "Q_VALUE",
                       .layout = layout,
                       .buttons = {{example_button, 200}},
                       .compute = compute});
}

}  // namespace sparvik
