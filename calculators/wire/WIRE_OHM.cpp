// SPDX-License-Identifier: GPL-3.0-or-later
// Resistance and weight of a round wire of the material chosen in the list.
#include <string_view>

#include "calculators/calculators.h"
#include "calculators/wire/wire_ids.h"
#include "numbers/number_text.h"

namespace sparvik {
namespace {

using namespace wire_ohm;
using frame::Kind;
using frame::named_by;
using numbers::is_zero;
using numbers::store;
using numbers::write_number;

// These are indices into items: 1 is "Aluminium", and 3 is the empty fourth item after the three
// materials.
constexpr int aluminium = 1;
constexpr int no_material = 3;

// Each row is one material, which compute finds by the text shown in the list.
struct Material {
    std::string_view name;
    double resistivity;  // ohm metres
    float density;       // grams per cubic metre
};

// The names must match the items texts exactly, because material_named compares strings. A list
// text with no row here gives no result.
constexpr Material materials[] = {
    {"Koppar", 1.72e-8, 8960000.0F},
    {"Aluminium", 2.65e-8, 2700000.0F},
    {"Stål", 1.6e-7, 7800000.0F},
};

// The fourth, empty item is the one the list starts on. compute returns on its empty text before
// any lookup.
constexpr frame::ListItem items[] = {{"Koppar"}, {"Aluminium"}, {"Stål"}, {""}};

constexpr frame::Control layout[] = {
    {Kind::Label, instructions, 120, 10, 600, 20,
     "Beräkna trådens totala resistans och vikt, fälten fylls i med en punkt '.' som decimaltecken."},
    {Kind::Label, material_label, 120, 80, 100, 20, "Material"},
    {.kind = Kind::List,
     .id = material_list,
     .x = 240,
     .y = 80,
     .width = 100,
     .height = 20,
     .items = items,
     .selected = no_material,
     .label = material_label},
    {Kind::Label, diameter_label, 120, 110, 120, 20, "Diameter i mm"},
    named_by(diameter_label, {Kind::Field, diameter, 240, 110, 50, 20, "0", "2.2"}),
    {Kind::Label, length_label, 120, 140, 120, 20, "Längd i meter"},
    named_by(length_label, {Kind::Field, length, 240, 140, 50, 20, "0", "135"}),
};

// A linear search by name that returns nullptr when no row matches.
const Material* material_named(std::string_view name) {
    for (const Material& material : materials) {
        if (material.name == name) return &material;
    }
    return nullptr;
}

void compute(frame::Form& form) {
    const auto name = form.selected_text(material_list);
    const float millimetres = form.number(diameter);
    const float metres = form.number(length);
    // An absent or empty selection, or a zero diameter or length, leaves no result.
    if (!name || name->empty() || is_zero(millimetres) || is_zero(metres)) return;
    const Material* material = material_named(*name);
    if (material == nullptr) return;
    // The diameter in mm becomes a radius in metres, so 2.2 mm gives 0.0011 m.
    const double radius = double(millimetres) / 1000 / 2;
    // Ten digits of pi in double, not the float pi: this formula works in double.
    const double area = radius * radius * 3.141592654;
    // R = ρ L / A. For aluminium, 2.2 mm and 135 m: A ≈ 3.801e-6 m², so R ≈ 2.65e-8 · 135 /
    // 3.801e-6 ≈ 0.94 Ohm.
    const float ohms = store(material->resistivity * metres / area);
    // The weight is A · L · density: 3.801e-6 · 135 · 2700000 ≈ 1386 gram.
    const float grams = store(area * metres * material->density);
    form.result("Total resistans och vikt på tråden",
                write_number(ohms, 2) + " Ohm och vikten är " + write_number(grams, 0) + " gram");
}

}  // namespace

// The hooks set the list. Aluminium is picked before the example, and the empty item before a
// reset, after which compute returns until a material is chosen.
void WIRE_OHM(Shell& shell) {
    frame::run(shell, {.window = window,
                       .name = "WIRE_OHM",
                       .layout = layout,
                       .buttons = {{example_button, 200}},
                       .compute = compute,
                       .before_example = [](frame::Form& form) { form.select(material_list, aluminium); },
                       .before_reset = [](frame::Form& form) { form.select(material_list, no_material); }});
}

}  // namespace sparvik
