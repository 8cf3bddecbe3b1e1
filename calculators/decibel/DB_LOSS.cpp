// SPDX-License-Identifier: GPL-3.0-or-later
// Cable loss over one length scaled to another length.
#include "calculators/calculators.h"
#include "calculators/decibel/decibel_ids.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace db_loss;
using frame::Kind;
using frame::named_by;
using numbers::is_zero;
using numbers::store;
using numbers::write_number;

// Three label-field pairs take a cable length in metres, its loss in dB and the length to scale
// to. compute skips the work if any of them is zero and posts the scaled loss. DB_LOSS hands the
// layout, compute and the example button to frame::run.
constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20, "Alla 3 fälten fylls i med en punkt '.' som decimaltecken"},
    {Kind::Label, cable_length_label, 120, 80, 120, 20, "Antal meter koax"},
    named_by(cable_length_label, {Kind::Field, cable_length, 240, 80, 50, 20, "0", "100"}),
    {Kind::Label, cable_loss_label, 120, 110, 120, 20, "Antal dB förlust"},
    named_by(cable_loss_label, {Kind::Field, cable_loss, 240, 110, 50, 20, "0", "3.3"}),
    {Kind::Label, length_label, 120, 140, 120, 20, "Meter att beräkna på"},
    named_by(length_label, {Kind::Field, length, 240, 140, 50, 20, "0", "25"}),
};

void compute(frame::Form& form) {
    const float L = form.number(cable_length);
    const float A = form.number(cable_loss);
    const float M = form.number(length);
    if (is_zero(L) || is_zero(A) || is_zero(M)) return;
    // The loss per metre is multiplied by the new length in double, with one store at the end. The
    // example of 3.3 dB over 100 m scaled to 25 m gives about 0.825 dB.
    const float loss = store(double(A) / L * M);
    form.result("Beräknad förlust på kabellängden", write_number(loss, 2) + " dB");
}

}  // namespace

// The decibel calculators pass the example button with 200, where the antenna calculators pass
// 220.
void DB_LOSS(Shell& shell) {
    frame::run(shell, {.window = window,
                       .name = "DB_LOSS",
                       .layout = layout,
                       .buttons = {{example_button, 200}},
                       .compute = compute});
}

}  // namespace sparvik
