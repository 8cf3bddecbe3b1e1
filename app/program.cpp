// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "app/version.h"
#include "calculators/antenna/antenna_ids.h"
#include "calculators/calculators.h"
#include "calculators/decibel/decibel_ids.h"
#include "calculators/frequency/frequency_ids.h"
#include "calculators/impedance/impedance_ids.h"
#include "calculators/inductance/inductance_ids.h"
#include "calculators/information/information_ids.h"
#include "calculators/power/power_ids.h"
#include "calculators/reactance/reactance_ids.h"
#include "calculators/series_parallel/series_parallel_ids.h"
#include "calculators/wire/wire_ids.h"
#include "numbers/number_text.h"
#include "resources/embedded.h"

namespace sparvik::app {
namespace {

// Identifiers handed to the toolkit for the main window, its menu bar, the logo picture and the
// image control that shows it. The main loop checks a Close event against main_window, so only
// that window's closing ends the program.
constexpr int main_window = 0;
constexpr int menu_bar = 2;
constexpr int logo_picture = 5;
constexpr int logo_control = 6;

// Each entry pairs a calculator's first block identifier with its menu text and the procedure that
// runs it. Three entries (ant_vert, rea_kap, rea_ind) appear under two titles each, with the same
// text and procedure both times.
constexpr MenuItem frequency[] = {
    {fq_lc::menu_item, "L/C", FQ_LC},
    {fq_tid::menu_item, "Tid", FQ_TID},
    {q_value::menu_item, "Q-Värde", Q_VALUE},
};
constexpr MenuItem power[] = {
    {eff_ohm::menu_item, "Ohms lag", EFF_OHM},
    {eff_joule::menu_item, "Joules lag", EFF_JOULE},
    {eff_topp::menu_item, "Effektivvärde i Volt", EFF_TOPP},
};
constexpr MenuItem antenna[] = {
    {ant_vert::menu_item, "Vertikalantennens egenkapacitans", ANT_VERT},
    {ant_stege::menu_item, "Beräkna stegmatningens impendans", ANT_STEGE},
    {ant_meter::menu_item, "Beräkna olika antennlängder", ANT_METER},
    {ant_effektiv::menu_item, "Marconi, effektiv höjd", ANT_EFFEKTIV},
    {ant_rl::menu_item, "Marconi, Resistance Loss", ANT_RL},
    {ant_rrad::menu_item, "Marconi, Radiation Resistance", ANT_RRAD},
    {ant_erp::menu_item, "Marconi, ERP", ANT_ERP},
};
constexpr MenuItem impedance[] = {
    {imp_trafo::menu_item, "Transformation", IMP_TRAFO},
    {imp_kabel::menu_item, "Kabel", IMP_KABEL},
};
constexpr MenuItem reactance[] = {
    {rea_kap::menu_item, "Kapacitiv reaktans", REA_KAP},
    {rea_ind::menu_item, "Induktiv reaktans", REA_IND},
};
constexpr MenuItem inductance[] = {
    {ind_coil::menu_item, "Beräkna spolens induktans", IND_COIL},
    {ind_toroid::menu_item, "Toroid varvberäkning", IND_TOROID},
    {rea_ind::menu_item, "Induktiv reaktans", REA_IND},
};
constexpr MenuItem capacitance[] = {
    {ant_vert::menu_item, "Vertikalantennens egenkapacitans", ANT_VERT},
    {rea_kap::menu_item, "Kapacitiv reaktans", REA_KAP},
};
constexpr MenuItem decibel[] = {
    {db_ggr::menu_item, "Antal dB / Antal gånger", DB_GGR},
    {db_loss::menu_item, "Kabelförlust meter", DB_LOSS},
    {db_effekt::menu_item, "Kabelförlust effekt", DB_EFFEKT},
    {db_dbm::menu_item, "Konvertera dBm / mW", DB_DBM},
};
constexpr MenuItem wire[] = {
    {wire_koax::menu_item, "Hastighetsfaktor koaxialkabel", WIRE_KOAX},
    {wire_ohm::menu_item, "Ledningsresistans i olika material", WIRE_OHM},
};
constexpr MenuItem series_parallel[] = {
    {serie_ohm::menu_item, "Seriekoppling motstånd", SERIE_OHM},
    {serie_para::menu_item, "Parallellkoppling motstånd", SERIE_PARA},
    {serie_pararlc::menu_item, "Parallell R & L - Serie C", SERIE_PARARLC},
};
constexpr MenuItem information[] = {
    {info::menu_item, "Sparvik", INFO},
    {rescol::menu_item, "Färgkoder motstånd", RESCOL},
};

// Array order is the order of titles on the menu bar. menu() hands out this same array.
constexpr MenuTitle titles[] = {
    {"Frekvens", frequency},      {"Effekt", power},
    {"Antenn", antenna},          {"Impendans", impedance},
    {"Reaktans", reactance},      {"Induktans", inductance},
    {"Kapacitans", capacitance},  {"Decibel", decibel},
    {"Tråd/Kabel", wire},         {"Serie/Parallell", series_parallel},
    {"Information", information},
};

// Linear search through every title. For a duplicated entry, the first listing wins, which is
// harmless because both copies are identical. An unknown id gives nullptr, and the main loop then
// ignores the event.
const MenuItem* entry_for(int item) {
    for (const MenuTitle& title : titles) {
        for (const MenuItem& entry : title.items) {
            if (entry.id == item) return &entry;
        }
    }
    return nullptr;
}

}  // namespace

std::span<const MenuTitle> menu() {
    return titles;
}

std::string title_suffix() {
    return numbers::blanks(20) + "Brantholm - Skill through practice" + numbers::blanks(70) + "SPARVIK " +
           std::string(version);
}

int run_program(frame::Toolkit& toolkit) {
    // The window title is "MAIN", 30 blanks, then the same suffix the shell keeps for the
    // calculator windows.
    frame::Shell shell{toolkit, title_suffix()};
    toolkit.open_window(main_window, "MAIN" + numbers::blanks(30) + shell.title_suffix, "Sparvik");

    // A logo that does not decode leaves the image control empty.
    toolkit.set_picture(logo_picture, resources::logo_png);
    // The image control covers 800 x 600 from the origin and refers to the logo by logo_picture,
    // the picture registered just above.
    toolkit.add_image(logo_control, {0, 0, 800, 600}, logo_picture);

    // Each title is added and then followed by its own items, in array order.
    toolkit.add_menu_bar(menu_bar, main_window);
    for (const MenuTitle& title : titles) {
        toolkit.add_menu_title(menu_bar, title.text);
        for (const MenuItem& entry : title.items) toolkit.add_menu_item(menu_bar, entry.id, entry.text);
    }

    // Whatever escapes the loop first releases the toolkit's resources and is then rethrown. The
    // Windows and Qt entries turn frame::Stopped into exit code 0.
    try {
        for (;;) {
            const frame::Event event = toolkit.wait_event();
            // Closing a calculator window ends nothing here; only the main window's Close breaks
            // the loop.
            if (event.kind == frame::Event::Kind::Close && event.window == main_window) break;
            if (event.kind == frame::Event::Kind::Menu) {
                // Menu events whose id matches no entry are dropped. opened_as is set before the
                // procedure runs, so the calculator sees the text it was opened under.
                if (const MenuItem* entry = entry_for(event.id)) {
                    shell.opened_as = entry->text;
                    entry->procedure(shell);
                }
            }
        }
    } catch (...) {
        toolkit.release_all();
        throw;
    }
    // The normal path releases resources the same way as the exceptional one and always returns 0.
    toolkit.release_all();
    return 0;
}

}  // namespace sparvik::app
