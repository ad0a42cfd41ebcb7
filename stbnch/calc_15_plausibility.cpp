// calc_15_plausibility.cpp - the plausibility rules of the check driver
// that every calculation kind runs: old codes, material values of the
// calculation (partial factors, x/d limit, creep and shrinkage), design
// mode, confined columns, plate directions, reinforcement limits, the
// settings of the service checks, the given reinforcement and the strain
// plane of the stress resultants.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "beton/bemessung/model_15.h"
#include "material/concrete_entry_creep.h"
#include "material/stbmat.h"
#include "stbnch/calc_15_driver.h"
#include "stbnch/calc_15_driver_internal.h"
#include "stbnch/calc_15_section.h"
#include "stbnch/calc_15_transfer.h"

// Applies the plausibility rules to the parameter block behind d->block: input that does not fit
// the code, section or calculation kind is reported and then mostly corrected in place, so later
// steps read the block as these functions leave it. Calc15_Say accompanies a switch that is turned
// off, Calc15_Fail an input error, and execution carries on after both. Calc15_Material_Values has
// to come before Calc15_Reinforcement_Limits and Calc15_Service_Settings, which replace or read
// its partial factors. Calc15_Design_Mode_Rules sets DESIGN_UNREINFORCED, which
// Calc15_Reinforcement_Limits reads. Only Calc15_Plate_Rules returns a verdict: false means that
// the plate input cannot be used.
#define CALC15_SOURCE "stbnch/calc_15"

// Perimeter in m for the creep and shrinkage values; an unlisted section kind or a null block
// gives 0.
double Calc15_Drying_Perimeter(const Calc15_Block *b)
{
    if (!b)
        return 0.0;
    switch (b->section_kind) {
    case 0: return 2.0 * (b->dim_h + b->dim_b);
    // The steps of a T-section add up to its bounding rectangle, so the web width drops out: h 0.6
    // and bf 1.5 give 2 * 2.1 = 4.2 m.
    case 1: return 2.0 * (b->dim_h + b->dim_bf);
    // With two flanges the undersides count as well, less the web on both: h 1.0, bf 0.8, bf2 0.6
    // and b 0.3 give 4.2 m.
    case 2: return 2.0 * (b->dim_h + b->dim_bf + b->dim_bf2 - b->dim_b);
    // dim_h is the outer and dim_hf the inner radius; both faces of a ring count, and a negative
    // inner radius is taken as a solid circle.
    case 3: return 2.0 * std::numbers::pi * (b->dim_h + std::max(b->dim_hf, 0.0));
    case 5:
    case 6:
    // A plate strip counts its top and bottom face only, not the cut edges.
    case 7: return 2.0 * b->dim_b;
    default: return 0.0;
    }
}

// Turns off the checks that the chosen code does not have. A message appears only if the check was
// switched on; the tightness switch is cleared silently.
void Calc15_Old_Code_Rules(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    if (d->new_code && d->oenorm) {
        if (b->fatigue_switch) {
            b->fatigue_switch = 0;
            Calc15_Say(d, " Önorm B 4700: Ermüdungsnachweis nicht implentiert !\n", nullptr);
        }
        if (b->stress_switch) {
            b->stress_switch = 0;
            Calc15_Say(d, " Önorm B 4700: Spannungsnachweis nicht erforderlich !\n", nullptr);
        }
    }
    if (!d->new_code && b->stress_switch) {
        b->stress_switch = 0;
        Calc15_Say(d, " DIN 1045: Spannungsnachweis nicht erforderlich !\n", nullptr);
    }
    if (d->oenorm || !d->new_code)
        b->tightness_switch = 0;
    // Has to stay last, because the steps above may have cleared the only check chosen.
    // Calculation kind 4 under DIN 1045 with nothing but the stress check ends here. Tightness
    // counts as a check only in mode 1.
    if (b->calc_kind == 4 && !b->crack_switch && !b->fatigue_switch && !b->stress_switch &&
        !(b->tightness_switch && b->tightness_mode == 1))
        Calc15_Fail(d, " Kein Nachweis im Gebrauchszustand definiert !\n", nullptr);
}

// Fills the material set in dependent steps: partial factors, x/d limit, design laws, creep. The
// design laws are derived from the set, so the factors and xi_limit must be stored in it first.
void Calc15_Material_Values(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    Material_Set *m = &b->materials;
    const Concrete_Material &c = m->concrete[0];
    const int code = d->eurocode ? 4 : d->bridge_code ? 21 : 1;
    Stbmat_Partial_Factors(code, c.fck, m->factor_kind, &m->gamma_c, &m->gamma_s, m->annex);

    double xd = b->xd_limit_input;
    // An entered limit wins; only a plate without one gets the limit from the model.
    if (Calc15_Plate_Kind(b->section_kind) && xd < 0.001)
        xd = Model15_Plate_Xd_Limit(b, xd);
    m->xi_limit = xd;
    Stbmat_Design_Laws(m, 0);
    // The area goes in as cm2: 0.12 m2 becomes 1200.
    Concrete_Entry_Creep(&m->concrete[0], b->concrete_area * 10000.0, Calc15_Drying_Perimeter(b), code);
    // For the other calculation kinds factors_applied keeps its earlier value.
    if (b->calc_kind == 2 || b->calc_kind == 3)
        d->factors_applied = Stbmat_Apply_Factors(m, m->gamma_c, m->gamma_s, 0) == 1;
}

// DESIGN_UNREINFORCED is written for calculation kinds 0 and 1 only; for the others it still holds
// the value of an earlier run and must not be read.
void Calc15_Design_Mode_Rules(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    if (b->calc_kind == 0) {
        DESIGN_UNREINFORCED = b->design_mode == 4;
        if (b->section_kind == 3) {
            if (b->design_mode == 1)
                Calc15_Fail(d, " Kreis(ring)-Querschnitt: unsymmetrischer Bemessungsmodus !\n", nullptr);
            else if (b->design_mode == 2 || b->design_mode == 3) {
                // Modes 2 and 3 need two layers, so a solid circle is refused, and a ring needs
                // the axis distances of both layers.
                if (b->dim_hf < 0.001)
                    Calc15_Fail(d, " Kreis-Querschnitt: Bemessungsmodus überprüfen !\n", nullptr);
                else if (b->axis_dist_1 < 0.001 || b->axis_dist_2 < 0.001)
                    Calc15_Fail(d,
                                " Kreisring-Querschnitt: Achsabstände für zweilagigen\n"
                                " Berechnungsmodus überprüfen !\n",
                                nullptr);
            }
        }
    } else if (b->calc_kind == 1) {
        // A check of given reinforcement counts as unreinforced only if no layer reaches 0.001 in
        // the unit of the input, be it cm2, percent or number of bars.
        DESIGN_UNREINFORCED = std::all_of(std::begin(b->given_as), std::end(b->given_as),
                                          [](double a) { return a < 0.001; });
    } else if (b->calc_kind == 3 && Calc15_Plate_Kind(b->section_kind)) {
        Calc15_Fail(d, " Mehrere Bewehrungsrichtungen: Spannungsresultierende nicht ermittelbar !\n", nullptr);
    }
}

void Calc15_Confined_Column_Rules(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    if (b->section_kind != 3 || !b->confined_column)
        return;
    // Under the newer codes the option is dropped with a message and the column is calculated as
    // an ordinary one; the limits below apply to DIN 1045 alone.
    if (d->new_code) {
        Calc15_Say(d, " Umschnürte Druckglieder: z.Z. nur nach DIN 1045 (7.88) !\n", nullptr);
        b->confined_column = 0;
        return;
    }
    if (b->materials.concrete[0].class_index < 1) // B 15
        Calc15_Fail(d, " Umschnürte Druckglieder: Betonfestigkeitsklasse ‗ B25 !\n", nullptr);
    // The test on dim_h prevents a division by zero. With dim_h 0.30 the limit is reached at
    // dim_hf2 = 0.075.
    if (b->dim_h > 0.0 && b->dim_hf2 / b->dim_h > 0.25)
        Calc15_Fail(d, " Umschnürte Druckglieder: Schlankheit ¾ 50 !\n", nullptr);
}

namespace {

// Switch of a check list after its input transfer: 0 failed, 2 loaded,
// 1 without forces.
int Switch_After_Transfer(int transferred)
{
    return transferred < 0 ? 0 : transferred > 0 ? 2 : 1;
}

} // namespace

// Corrects transformation method and angle first, then transfers the input lists, since the
// transfer is handed the block and has to find the corrected values. False stops the plate input;
// a correction alone does not.
bool Calc15_Plate_Rules(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    const char *orthogonal = " Transformationsverfahren gilt nur für ein orthogonales Bewehrungsnetz !\n";
    if (b->section_kind == 7 && b->transform_method < 2) {
        Calc15_Fail(d, " Transformation der Schnittgrößen nur nach 'Thürlimann' möglich !\n", nullptr);
        b->transform_method = 2;
    }
    if ((b->section_kind == 5 || b->section_kind == 6) && b->transform_method == 1) {
        // A directly entered angle can be set to 90 degrees and the run goes on. With
        // direction_input 2 or more the angle is not corrected here, so the function gives up.
        if (b->direction_input == 0 && b->rebar_angle_2 != 90.0) {
            Calc15_Fail(d, orthogonal, nullptr);
            b->rebar_angle_2 = 90.0;
        } else if (b->direction_input >= 2) {
            Calc15_Fail(d, orthogonal, nullptr);
            return false;
        }
    }
    // Keeps the second angle off zero for everything that follows; -0.0005 also becomes +0.001.
    if (std::fabs(b->rebar_angle_2) < 0.001)
        b->rebar_angle_2 = 0.001;
    // Without the design list nothing can be calculated, so a failure here fails the driver. A
    // failed check list further down only switches off its own check.
    if (Calc15_Transfer_Input(b, &b->bending_list, d->sub_rows, 0) < 0) {
        d->failed = true;
        return false;
    }
    // Ties each check list to its switch and to the mode of its transfer. Where `on` is false the
    // list is not transferred and the switch stays as entered, as for tightness outside mode 1.
    struct List_Switch {
        Calc15_Check_List *list;
        int *switch_field;
        int mode;
        bool on;
    } const lists[] = {
        {&b->crack_list, &b->crack_switch, 1, true},
        {&b->fatigue_list, &b->fatigue_switch, 2, true},
        {&b->stress_list, &b->stress_switch, 1, true},
        {&b->tightness_list, &b->tightness_switch, 1, b->tightness_mode == 1},
        {&b->fire_list, &b->fire_switch, 1, true},
    };
    for (const List_Switch &l : lists)
        if (*l.switch_field && l.on)
            *l.switch_field = Switch_After_Transfer(Calc15_Transfer_Input(b, l.list, d->sub_rows, l.mode));
    return true;
}

namespace {

int Nearest_Int(double value)
{
    // The clamp comes before the rounding so that the result fits an int: 1e12 gives 2147483647.
    // Halves round away from zero, so 1.5 gives 2.
    return (int)std::lround(std::clamp(value, -2147483647.0, 2147483647.0));
}

// Appends `positions` rows (factor 1, no forces) to the design list for the
// robustness reinforcement, with their result rows. false when memory ran
// out (the list is then as it was).
bool Append_Robustness_Rows(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    Calc15_Check_List &list = b->bending_list;
    const int old_count = list.count > 0 ? list.count : 0;
    // Room for the larger of sub_rows and positions behind the old rows, while count grows by
    // positions only. Three old rows, sub_rows 4 and positions 2 give 7 allocated rows and a count
    // of 5.
    const int n = std::max(d->sub_rows, d->positions) + old_count;
    auto *rows = static_cast<Calc15_Combination_Row *>(
        Mem_Calloc(CALC15_SOURCE, __LINE__, "null", (size_t)n, sizeof(Calc15_Combination_Row)));
    if (!rows)
        return false;
    // -1 means success. On failure Calc15_Alloc_Results leaves the old result rows in place, so
    // list and results still match. On success the earlier results are gone.
    if (Calc15_Alloc_Results(&b->results, n) != -1) {
        Mem_Free(CALC15_SOURCE, __LINE__, "null", rows);
        return false;
    }
    for (int i = 0; i < old_count && list.rows; ++i)
        rows[i] = list.rows[i];
    for (int i = old_count; i < n; ++i)
        rows[i].factor_1 = 1.0;
    // The old rows may go only after they were copied; from here on the list owns the new array.
    Calc15_Free_Combinations(&list.rows);
    list.rows = rows;
    list.count = old_count + d->positions;
    return true;
}

// Minimum reinforcement of the design, and the robustness rows of the
// newer codes.
void Design_Minimum(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    // In the old code the entered value itself is the minimum ratio; if none was given, the 0 set
    // by Calc15_Reinforcement_Limits stands.
    if (!d->new_code) {
        if (b->min_reinf_given == 1)
            b->min_ratio = b->design_mode_value;
        return;
    }
    if (b->design_mode_value <= 0.001)
        return;
    const int kind = b->section_kind;
    // Kind 6 gets a fixed mode value and neither rows nor a minimum ratio; kind 5 also gets a
    // fixed value but goes on to the rows.
    if (kind == 6) {
        b->design_mode_value = 3.1;
        return;
    }
    if (kind == 5)
        b->design_mode_value = 2.1;
    // The mode value is a double with a code in its whole part: 1.2 counts as mode 1, and the 2.1
    // of kind 5 as mode 2. Other whole values add nothing.
    const int mode = Nearest_Int(b->design_mode_value);
    if (kind != 5 && mode != 1 && mode != 2)
        return;
    // The rows carry the beam minimum of every code with a rule for it: the
    // cracking moment of the German annex and DIN 1045-1, and under the
    // recommended values of EN 1992-1-1 the minimum of 9.2.1.1 (1), (9.1N).
    const bool beam_rule = (!d->eurocode && !d->bridge_code) || b->materials.annex;
    // Önorm, and the Eurocode or bridge code without an annex, get no rows but still the minimum
    // ratio below.
    if (beam_rule && !d->oenorm && !Append_Robustness_Rows(d)) {
        Calc15_Say(d, " Speicherfehler\n", nullptr);
        b->design_mode_value = 0.0;
    }
    b->min_ratio = 1.0;
}

// Unreinforced concrete: the design strength of plain concrete
// (EN 1992-1-1, 12.3.1: alpha_cc,pl; DIN 1045-1: a raised gamma_c).
void Plain_Concrete(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    Material_Set *m = &b->materials;
    if (!d->new_code || d->oenorm) {
        Calc15_Fail(d, " alte Norm: unbewehrter Beton nicht möglich !\n", nullptr);
        return;
    }
    Concrete_Material &c = m->concrete[0];
    if (d->eurocode || d->bridge_code) {
        // An entered alpha_cc takes precedence over the value of the annex.
        if (m->annex && c.alpha_entered < 0.001)
            c.alpha_cc = m->annex->alpha_cc_pl;
    } else {
        m->gamma_c = Stbmat_Concrete_Factor(m->factor_kind, c.fck, m->gamma_c);
    }
    // The laws derived earlier rest on the former alpha_cc or gamma_c, so they have to be derived
    // again after the change.
    Stbmat_Design_Laws(m, 0);
}

} // namespace

// Sets min_ratio and max_ratio in percent for calculation kinds 0 and 4; for the others both stay
// untouched. Needs DESIGN_UNREINFORCED from Calc15_Design_Mode_Rules.
void Calc15_Reinforcement_Limits(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    const int calc_kind = b->calc_kind;
    if (calc_kind == 0 || calc_kind == 4) {
        b->min_ratio = 0.0;
        if (calc_kind == 0 && !DESIGN_UNREINFORCED)
            Design_Minimum(d);
        double max_ratio = b->max_reinf;
        if (!b->max_reinf_in_percent) {
            const double a_c = Calc15_Ratio_Area(b);
            // Turns cm2 into percent of the concrete area: 40 cm2 on 0.18 m2 give 0.004 / 0.18 *
            // 100 = 2.2 %. Without an area the limit is 100 %, that is, no limit.
            max_ratio = a_c > 0.0 ? b->max_reinf * 0.0001 / a_c * 100.0 : 100.0;
        }
        b->max_ratio = std::min(max_ratio, 100.0);
        // The maximum wins over the minimum, so min_ratio never ends up above max_ratio.
        b->min_ratio = std::min(b->min_ratio, b->max_ratio);
    }
    if ((calc_kind == 0 || calc_kind == 1) && DESIGN_UNREINFORCED)
        Plain_Concrete(d);
    if (calc_kind >= 1 && calc_kind <= 3)
        b->entry_options[0] = 0;
}

namespace {

void Crack_Rules(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    if (!b->crack_switch)
        return;
    bool width_test = false;
    const int method = b->crack_method;
    // Method 0 compares no widths. As the message shows, the first diameter field then holds the
    // permissible strain.
    if (method == 0) {
        if (b->crack_bar_diameter[0] < 0.001)
            Calc15_Fail(d, " Rissnachweis: zul. Dehnung ?\n", nullptr);
    } else if (!d->new_code) {
        if (method == 1 || method == 4) {
            // DIN 1045 (7.88), Table 14: permissible widths by environment.
            const int exposure = b->crack_settings[3];
            if (exposure >= 0) {
                // The entered widths are overwritten: exposure 2 gives 0.25, exposure 5 gives
                // 0.15. A negative exposure means that it was never confirmed.
                const double w = exposure == 0 ? 0.4 : exposure <= 3 ? 0.25 : exposure == 4 ? 0.2 : 0.15;
                b->crack_width[0] = b->crack_width[1] = w;
            } else {
                Calc15_Fail(d, nullptr,
                            "Rissnachweis:\nZur Ermittlung der zulässigen Rissbreite bitte die\n"
                            "Umweltbedingung im Eigenschaftsblatt bestätigen!");
            }
            width_test = true;
        }
    } else {
        if (d->oenorm && method == 4)
            b->crack_method = 1;
        if (b->crack_method > 0) {
            // The newer codes do not use this exposure. Resetting it to -1 means that a later run
            // under DIN 1045 asks for it again unless it is set anew.
            if (b->crack_settings[3] >= 0)
                b->crack_settings[3] = -1;
            width_test = true;
        }
    }
    if (!width_test)
        return;
    // The first width is filled from the second, not the other way round, so the second one is
    // required.
    if (b->crack_width[0] < 0.001)
        b->crack_width[0] = b->crack_width[1];
    if (b->crack_width[1] < 0.001)
        Calc15_Fail(d, " Rissnachweis: Rissbreite ?\n", nullptr);
}

void Fatigue_Rules(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    if (!b->fatigue_switch)
        return;
    const char *range_missing = " Schwingnachweis: Schwingbreite ?\n";
    // Switch value 1 is what Switch_After_Transfer gives for a list without forces; the design
    // list must then supply at least two load cases.
    if (b->fatigue_switch == 1 && b->bending_list.count < 2)
        Calc15_Fail(d, " Schwingnachweis: Anzahl Lastfälle ‗ 2 !\n", nullptr);
    const Material_Set &m = b->materials;
    // The old code has its own range field, no shear check and no reduction of the steel strength.
    if (!d->new_code) {
        b->fatigue_range = b->fatigue_range_old;
        if (b->fatigue_range < 0.001)
            Calc15_Fail(d, range_missing, nullptr);
        b->fatigue_gamma_c = 0.0;
        b->fatigue_shear_switch = 0;
        b->fatigue_gamma_s = 1.0;
        return;
    }
    // Picks one of two sets of entered ranges; bending and shear use the same index.
    const int set = b->fatigue_range_kind ? 1 : 0;
    b->fatigue_range = b->fatigue_ranges[set];
    if (b->fatigue_range_required && b->fatigue_range < 0.001)
        Calc15_Fail(d, range_missing, nullptr);
    if (b->fatigue_shear_switch) {
        b->fatigue_shear_range = b->fatigue_shear_ranges[set];
        if (b->fatigue_range_required && b->fatigue_shear_range < 0.001)
            Calc15_Fail(d, " Ermüdungsnachweis: Schwingbreite für Querkraft ?\n", nullptr);
    }
    // Range kind 1 is compared without a steel factor. Otherwise the factors are those stored by
    // Calc15_Material_Values, which must have run.
    b->fatigue_gamma_s = b->fatigue_range_kind == 1 ? 1.0 : m.gamma_s;
    b->fatigue_gamma_c = m.gamma_c;
}

// Stress limits: given as a factor of the characteristic strength or as a
// stress; the other form follows (f_yk = f_yd gamma_s).
void Stress_Rules(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    if (!b->stress_switch)
        return;
    const Material_Set &m = b->materials;
    const double fck = m.concrete[0].fck;
    double *c = b->stress_concrete_limit;
    // Slot 0 holds the factor, slot 1 the stress: f_ck 30 with factor 0.6 gives 18, and an entered
    // 18 gives 0.6. A zero strength gives factor 0 instead of a division by zero.
    if (b->stress_concrete_abs == 1)
        c[0] = fck > 0.0 ? c[1] / fck : 0.0;
    else
        c[1] = fck * c[0];
    for (int i = 0; i < 2; ++i) {
        const double fyk = m.steel[i].fyd * m.gamma_s;
        // Each steel owns a pair of slots, 0 and 1 or 2 and 3. f_yd 434.8 with gamma_s 1.15 gives
        // f_yk 500, so a factor of 0.8 means 400.
        double *s = &b->stress_steel_limit[2 * i];
        if (b->stress_steel_abs == 1)
            s[0] = fyk > 0.0 ? s[1] / fyk : 0.0;
        else
            s[1] = fyk * s[0];
    }
}

void Tightness_Rules(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    if (!b->tightness_switch)
        return;
    const int kind = b->section_kind;
    // These sections fall back to mode 0, as do the older codes and Önorm below; the switch itself
    // stays on.
    if (kind == 1 || kind == 2 || kind == 3 || kind == 6) {
        b->tightness_mode = 0;
        return;
    }
    if (!d->new_code || d->oenorm) {
        b->tightness_mode = 0;
        return;
    }
    if (b->tightness_mode != 1)
        return;
    // Defaults fill only values left empty. Guideline 1 needs all three, any other setting only
    // the minimum depth.
    if (b->tightness_guideline == 1) {
        if (b->tightness_stress_factor < 0.001)
            b->tightness_stress_factor = 1.25;
        if (b->tightness_depth_factor < 0.001)
            b->tightness_depth_factor = 1.5;
        if (b->tightness_min_depth < 0.001)
            b->tightness_min_depth = 20.0;
    } else if (b->tightness_min_depth < 0.001) {
        b->tightness_min_depth = 30.0;
    }
}

// Tabulated fire data of EN 1992-1-2 (and DIN 4102-4): table and factors.
void Fire_Table_Rules(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    if (!b->fire_table_switch)
        return;
    if (!d->new_code || d->oenorm || d->bridge_code || d->din_fb_102) {
        b->fire_table_member = 0;
        return;
    }
    const int kind = b->section_kind;
    // A plate has no entry for member 3 and is treated as member 1; members other than 1 and 3
    // leave the values untouched.
    if (b->fire_table_member == 3 && Calc15_Plate_Kind(kind))
        b->fire_table_member = 1;
    if (b->fire_table_member != 1 && b->fire_table_member != 3)
        return;
    double *v = b->fire_table_values;
    if (v[1] < 0.001)
        v[1] = 0.7;
    // An entered table number is kept, and v[0] then gets no default either. Under the Eurocode
    // kind 5 gives 58, kind 7 gives 541, and kind 0 gives 521 for member 1 or 57 for member 3.
    if (b->fire_table_number == 0) {
        const bool plane = kind == 6 || kind == 7;
        if (!d->eurocode) {
            b->fire_table_number = kind == 5 ? 912 : plane ? 35 : 31;
            if (plane && v[0] < 0.001)
                v[0] = 1.0;
        } else {
            b->fire_table_number = kind == 5 ? 58 : plane ? 541 : b->fire_table_member == 1 ? 521 : 57;
            if (plane && v[0] < 0.001)
                v[0] = 0.7;
        }
    }
    // Depends on the table number and v[0] set above. Kind 7 under the Eurocode with nothing
    // entered has v[0] = 0.7 and so gets 1.0; kind 0 with v[0] empty gets 0.7. A negative sign
    // keeps an entered v[2].
    if (b->fire_table_sign >= 0)
        v[2] = b->fire_table_number == 57 ? 0.7 : v[0] >= 0.001 ? 1.0 : 0.7;
    else if (v[2] < 0.001)
        v[2] = v[0] < 0.001 ? 0.7 : 1.0;
}

} // namespace

void Calc15_Service_Settings(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    // Cleared before the rules run, because Tightness_Rules and Fire_Table_Rules return at once on
    // a cleared switch. The five rules write separate fields, so none depends on the result of
    // another.
    if (!d->new_code) {
        b->fire_switch = 0;
        b->tightness_switch = 0;
        b->fire_table_switch = 0;
    }
    Crack_Rules(d);
    Fatigue_Rules(d);
    Stress_Rules(d);
    Tightness_Rules(d);
    Fire_Table_Rules(d);
}

namespace {

// Given reinforcement of one layer (1 to 4) in cm2.
double Given_Cm2(const Calc15_Block *b, int layer)
{
    const double g = b->given_as[layer - 1];
    switch (b->reinf_input) {
    // 1 percent of 0.18 m2 gives 18 cm2.
    case 1: return g * b->concrete_area * 100.0;                        // percent of A_c
    // The factor 0.01 turns mm2 into cm2: four 20 mm bars give 4 * 3.14 = 12.57 cm2.
    case 2: return g * 0.01 * Calc15_Bar_Area_Mm2(b->bar_index[layer - 1]); // number of bars
    default: return g;
    }
}

} // namespace

// Brings the given reinforcement from its three input forms to cm2 in GIVEN_REINF_CM2 and, except
// in the design, to m2 in work_as.
void Calc15_Given_Reinforcement(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    // GIVEN_REINF_CM2 and work_as hold layer 2, layer 1, layer 4, layer 3.
    static const int LAYER_OF_SLOT[4] = {2, 1, 4, 3};
    for (int slot = 0; slot < 4; ++slot)
        GIVEN_REINF_CM2[slot] = Given_Cm2(b, LAYER_OF_SLOT[slot]);
    if (b->link_input == 1) // two-legged links at a spacing [cm]: cm2/m
        b->work_link = b->given_link >= 0.001 ? 2.0 * Calc15_Bar_Area_Mm2(b->link_bar_index) / b->given_link : 0.0;
    else
        b->work_link = b->given_link;

    const int slots = d->positions == 2 ? 2 : 4;
    // In the design work_as is not taken from the input; the values already there stay.
    if (b->calc_kind != 0) {
        for (int slot = 0; slot < slots; ++slot) {
            double cm2 = GIVEN_REINF_CM2[slot];
            // A plate face without reinforcement of the first direction
            // takes that of the second direction on the same face.
            if (Calc15_Plate_Kind(b->section_kind) && slot < 2 && cm2 < 0.0011920928955078125)
                cm2 = GIVEN_REINF_CM2[slot + 2];
            b->work_as[slot] = cm2 * 0.0001;
        }
    }
    // Same slot order as above. A layer without an axis distance has no place in the section, so
    // its area is dropped even if it was entered.
    const double axis[4] = {b->axis_dist_2, b->axis_dist_1, b->axis_dist_4, b->axis_dist_3};
    for (int slot = 0; slot < 4; ++slot)
        if (axis[slot] < 0.001)
            b->work_as[slot] = 0.0;
    // Runs after the zeroing above: a design in which neither of the first two layers is left has
    // nothing to dimension.
    if (b->calc_kind == 0 && b->work_as[0] < 1.1920928955078125e-07 && b->work_as[1] < 1.1920928955078125e-07)
        Calc15_Fail(d, " Bemessung: Eingabeparameter überprüfen !\n", nullptr);
}

// Lays a straight strain line through the two entered strains and reads it at both edges and both
// layers. Depths z run from the top.
void Calc15_Resultant_Plane(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    const bool circle = b->section_kind == 3;
    // dim_h is the radius of a circle, so the depth is twice that, and axis_dist_2 serves for both
    // sides.
    const double h = circle ? 2.0 * b->dim_h : b->dim_h;
    double a1 = circle ? b->axis_dist_2 : b->axis_dist_1;
    double a2 = b->axis_dist_2;
    if (Calc15_Plate_Kind(b->section_kind)) {
        // Both directions share one plane here, so each face uses the mean axis distance: 3 and 4
        // cm give 3.5 cm.
        a1 = 0.5 * (b->axis_dist_1 + b->axis_dist_3);
        a2 = 0.5 * (b->axis_dist_2 + b->axis_dist_4);
    }
    const double e1 = b->resultant_strains[0];
    const double e2 = b->resultant_strains[1];
    const double z1 = b->resultant_flags[0] == 1 ? 0.0 : a1;     // top fibre or layer 1
    const double z2 = b->resultant_flags[1] == 1 ? h : h - a2;   // bottom fibre or layer 2
    // With h 0.5, a1 = a2 = 0.05, -2 at the top fibre and 3 at layer 2, z2 is 0.45 and the bottom
    // gets -2 + 5 * 0.5 / 0.45 = 3.56. If both points coincide, the strain is e1 throughout.
    auto strain_at = [&](double z) { return z2 != z1 ? e1 + (e2 - e1) * (z - z1) / (z2 - z1) : e1; };
    b->strain_top = strain_at(0.0);
    b->strain_bottom = strain_at(h);
    b->strain_layer_1 = strain_at(a1);
    b->strain_layer_2 = strain_at(h - a2);
    // The edge with the smaller strain sets the angle, and strain_opposite is taken at the layer
    // of the other side. Equal strains count as the upper edge, +90.
    if (b->strain_bottom < b->strain_top) {
        b->resultant_angle = -90.0;
        b->strain_min = b->strain_bottom;
        b->strain_opposite = b->strain_layer_1;
    } else {
        b->resultant_angle = 90.0;
        b->strain_min = b->strain_top;
        b->strain_opposite = b->strain_layer_2;
    }
}
