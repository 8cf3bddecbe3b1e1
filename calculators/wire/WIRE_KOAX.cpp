// SPDX-License-Identifier: GPL-3.0-or-later
// Velocity factor of a coax from the frequency where an open-ended piece of
// known length shows its lowest SWR (a quarter wavelength long).
#include "calculators/calculators.h"
#include "calculators/wire/wire_ids.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace wire_koax;
using frame::Kind;
using frame::named_by;
using numbers::is_zero;
using numbers::store;
using numbers::write_number;

constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20,
     "Beräkna hastighetsfaktorn i koaxialkabel, mät med SWR-meter på öppen ände, punkt '.' som decimaltecken."},
    {Kind::Label, metres_label, 120, 80, 120, 20, "Antal meter"},
    named_by(metres_label, {Kind::Field, metres, 240, 80, 50, 20, "0", "7"}),
    {Kind::Label, megahertz_label, 120, 110, 120, 20, "Min. SWR i MHz"},
    named_by(megahertz_label, {Kind::Field, megahertz, 240, 110, 50, 20, "0", "7.3"}),
};

void compute(frame::Form& form) {
    const float length = form.number(metres);
    const float mhz = form.number(megahertz);
    if (is_zero(length) || is_zero(mhz)) return;
    // 74.98 / f is a quarter of the free-space wavelength in metres.
    const float factor = store(double(length) * mhz / double(74.98F));
    // A fraction of one, so no percent sign behind it.
    form.result("Hastighetsfaktorn är ", write_number(factor, 2));
}

}  // namespace

void WIRE_KOAX(Shell& shell) {
    frame::run(shell, {.window = window,
                       .name = "WIRE_KOAX",
                       .layout = layout,
                       .buttons = {{example_button, 200}},
                       .compute = compute});
}

}  // namespace sparvik
