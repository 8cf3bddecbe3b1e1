// SPDX-License-Identifier: GPL-3.0-or-later
// Joule's law: two of power, voltage, current and resistance give the others.
#include <cmath>

#include "calculators/calculators.h"
#include "calculators/power/power_ids.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace eff_joule;
using frame::Kind;
using frame::named_by;
using numbers::is_zero;
using numbers::store;
using numbers::write_number;

// Each field is tied to its label with named_by. The second texts give P = 0, U = 0, I = 4 and R =
// 50, which compute treats as the current-and-resistance case: 4 · 4 · 50 = 800 Watt and 4 · 50 =
// 200 Volt.
constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20,
     "2 valfria av 4 fält fylls i med en punkt '.' som decimaltecken, fälten du söker svaret till lämnas orörda med "
     "nollor."},
    {Kind::Label, power_label, 120, 80, 100, 20, "Watt (P)"},
    named_by(power_label, {Kind::Field, power, 220, 80, 50, 20, "0", "0"}),
    {Kind::Label, voltage_label, 120, 110, 100, 20, "Volt (U)"},
    named_by(voltage_label, {Kind::Field, voltage, 220, 110, 50, 20, "0", "0"}),
    {Kind::Label, current_label, 120, 140, 100, 20, "Ampere (I)"},
    named_by(current_label, {Kind::Field, current, 220, 140, 50, 20, "0", "4"}),
    {Kind::Label, resistance_label, 120, 170, 100, 20, "Resistans (R)"},
    named_by(resistance_label, {Kind::Field, resistance, 220, 170, 50, 20, "0", "50"}),
};

// This is the heading of every result box and differs from the .name passed to frame::run.
constexpr std::string_view title = "EFF_JOULE()";

// Joins two results into one line such as "2.00 Ampere och 6.00 Ohm". The unit strings carry their
// own leading space.
std::string pair(float first, std::string_view first_unit, float second, std::string_view second_unit) {
    return write_number(first, 2) + std::string(first_unit) + " och " + write_number(second, 2) +
           std::string(second_unit);
}

// Exactly two fields given; the second quantity comes from the stored first.
void compute(frame::Form& form) {
    const float P = form.number(power);
    const float U = form.number(voltage);
    const float I = form.number(current);
    const float R = form.number(resistance);
    // A field counts as given only when it is not zero, so a known value of exactly 0 cannot be
    // entered.
    const bool p = !is_zero(P), u = !is_zero(U), i = !is_zero(I), r = !is_zero(R);

    // Each branch needs exactly its two fields given and the other two at zero. Three or four
    // given fields, or a single one, match no branch and show nothing.
    if (u && i && !p && !r) {
        form.result(title, write_number(store(double(U) * I), 2) + " Watt");
    } else if (p && u && !i && !r) {
        // The current is stored first, and the resistance is U divided by that stored current. For
        // example, P = 24 and U = 12 give 2.00 Ampere and 6.00 Ohm.
        const float current = store(double(P) / U);
        form.result(title, pair(current, " Ampere", store(double(U) / current), " Ohm"));
    } else if (p && i && !u && !r) {
        const float voltage = store(double(P) / I);
        form.result(title, pair(voltage, " Volt", store(double(voltage) / I), " Ohm"));
    } else if (i && r && !p && !u) {
        form.result(title, pair(store(double(I) * I * R), " Watt", store(double(I) * R), " Volt"));
    } else if (p && r && !u && !i) {
        // The current comes from I = √(P/R). For example, P = 800 and R = 50 give 4 Ampere, and
        // then the voltage is 4 · 50 = 200 Volt.
        const float current = store(std::sqrt(double(P) / R));
        form.result(title, pair(store(double(current) * R), " Volt", current, " Ampere"));
    } else if (u && r && !p && !i) {
        const float current = store(double(U) / R);
        form.result(title, pair(store(double(U) * current), " Watt", current, " Ampere"));
    }
}

}  // namespace

void EFF_JOULE(Shell& shell) {
    frame::run(shell, {.window = window,
                       .name = "EFF_JOULE",
                       .layout = layout,
                       .buttons = {{example_button, 220}},
                       .compute = compute});
}

}  // namespace sparvik
