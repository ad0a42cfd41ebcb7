// calc_15_takeover.cpp - the design-only rules of the check driver: the
// glass-fibre bar rules, the take-over of load combinations of the service
// checks from the design combinations, and the fire and shear rules.
#include <algorithm>
#include <cmath>

#include "beton/bemessung/model_15.h"
#include "frame/mem_alloc.h"
#include "material/reinforcing_steels.h"
#include "nad/norm_catalogue.h"
#include "stbnch/calc_15_driver_internal.h"
#include "stbnch/calc_15_section.h"
#include "stbnch/calc_15_slots.h"
#include "stbnch/calc_15_transfer.h"

// Prepares the calculation block in place for the design: checks that cannot run are switched off,
// missing loads are filled from the bending design, and out-of-range inputs are replaced. The
// steps share no result of their own; they communicate through the switches, settings and lists of
// the block, so a switch cleared by one step makes a later one skip its part. Calc15_Design_Rules
// at the end runs them in order: glass-fibre rules, take-over of loads, fire, shear. Rows copied
// from the bending list are written into a check's own list, and the bending list itself is just
// read.
#define CALC15_SOURCE "stbnch/calc_15"

namespace {

// Compared with the link steel setting and also with steel_index of the bending steel, so both use
// the same numbering.
constexpr int LATTICE_GIRDER = 6;

// Glass-fibre bars (ComBAR GFK): the rules that their technical approval
// does not cover are switched off or changed.
void Glass_Fibre_Rules(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    // This return also skips the last statement of the function, so under an older code the fire
    // switch is left alone for oenorm as well.
    if (!d->new_code)
        return;
    if (b->materials.steel[0].steel_index == STBMAT_GLASS_FIBRE_BAR) {
        // Clearing the switch here, ahead of the fire test further down, means that no message
        // about fire appears with oenorm; otherwise the user is told.
        if (d->oenorm)
            b->fire_switch = 0;
        if (b->crack_switch) {
            const int n = d->positions == 2 ? 2 : 4;
            // A diameter of 6 becomes 8 and one of 40 becomes 32; with two positions the third and
            // fourth entries are not touched.
            for (int i = 0; i < n; ++i)
                b->crack_bar_diameter[i] = std::clamp(b->crack_bar_diameter[i], 8.0, 32.0);
            // The value 2 matters again in Take_Over: there a crack switch of 1 turns into 2
            // unless this setting is 2. Setting it here therefore keeps the check among those that
            // take loads from the design.
            if (b->crack_settings[1] < 2 && (b->crack_method == 1 || b->crack_method == 4)) {
                b->crack_settings[1] = 2;
                Calc15_Say(d,
                           " Rissnachweis - ComBAR GFK: Bestimmung der Mindestbewehrung nach 7.3.2 nicht "
                           "zulässig  ê  deaktiviert !\n",
                           "Rissnachweis - ComBAR GFK: Bestimmung der Mindestbewehrung nach 7.3.2 nicht "
                           "zulässig.\nWird deaktiviert !");
            }
            if (b->crack_settings[5] && b->crack_method == 1) {
                b->crack_method = 4;
                Calc15_Say(d,
                           " Rissnachweis - ComBAR GFK: Begrenzung der Rissbreite nach 7.3.3 nicht zulässig  ê  "
                           "Wird geändert !\n",
                           "Rissnachweis - ComBAR GFK: Begrenzung der Rissbreite nach 7.3.3 nicht zulässig.\n"
                           "Wird geändert !");
            }
        }
        if (b->fatigue_switch) {
            b->fatigue_switch = 0;
            Calc15_Say(d, " Ermüdungsnachweis - ComBAR GFK nicht zulässig  ê  deaktiviert !\n",
                       "Ermüdungsnachweis - ComBAR GFK nicht zulässig.\nWird deaktiviert !");
        }
        if (b->tightness_switch) {
            b->tightness_switch = 0;
            Calc15_Say(d, " Dichtigkeitsnachweis - ComBAR GFK nicht zulässig  ê  deaktiviert !\n",
                       "Dichtigkeitsnachweis - ComBAR GFK nicht zulässig.\nWird deaktiviert !");
        }
        if (b->fire_switch) {
            b->fire_switch = 0;
            Calc15_Say(d, " Brandschutzsnachweis - ComBAR GFK nicht implementiert  ê  deaktiviert !\n",
                       "Brandschutzsnachweis - ComBAR GFK nicht zulässig.\nWird deaktiviert !");
        }
    }
    // Holds for any bending steel, not just glass fibre, and gives no message. Fire_Rules then
    // returns at its first test.
    if (d->oenorm)
        b->fire_switch = 0;
}

// Makes room for n rows in a list's rows (or plate rows); the rows beyond
// the old count are zero. Memory exhausted ends the program.
template <typename Row> void Grow_Rows(Row **rows, int *count, int n)
{
    // A list that is already long enough keeps its count and its extra rows; it is never shortened
    // to n. A count without an array does not pass this test and leads to a fresh allocation.
    if (*count >= n && *rows)
        return;
    auto *grown = static_cast<Row *>(Mem_Calloc(CALC15_SOURCE, __LINE__, "null", (size_t)n, sizeof(Row)));
    if (!grown)
        Stop_Out_Of_Memory();
    // The test of the old pointer covers a list whose count is set although it has no rows:
    // nothing is copied and the new rows stay zero.
    for (int i = 0; i < std::min(*count, n) && *rows; ++i)
        grown[i] = (*rows)[i];
    // The old array may go only now, after its rows have been copied.
    Calc15_Free_Pointer(rows);
    *rows = grown;
    *count = n;
}

// Rows 0 .. n-1 of a check list from the same rows of the design list
// (those that exist): factor 1, N and M; with shear (the fatigue check)
// also factor 1 and V.
void From_Design(Calc15_Driver *d, Calc15_Check_List *list, int n, bool shear)
{
    Calc15_Block *b = d->block;
    const Calc15_Check_List &design = b->bending_list;
    if (Calc15_Plate_Kind(b->section_kind)) {
        // The design list may be shorter than asked for: fatigue wants 2 rows, and with a single
        // design row n becomes 1. With none, the check list stays as it was.
        n = std::min(n, design.plate_rows ? design.plate_count : 0);
        if (n < 1)
            return;
        Grow_Rows(&list->plate_rows, &list->plate_count, n);
        for (int i = 0; i < n; ++i) {
            const Calc15_Plate_Row &p = design.plate_rows[i];
            Model15_Set_Force_Record(list, i, 1.0, p.n_x, p.n_y, p.n_xy, p.m_x, p.m_y, p.m_xy, shear ? 1.0 : 0.0,
                                     shear ? p.v_x : 0.0, shear ? p.v_y : 0.0);
        }
        return;
    }
    n = std::min(n, design.rows ? design.count : 0);
    if (n < 1)
        return;
    // Existing rows from n onwards survive, because growing copies them and the loop overwrites
    // just the first n.
    Grow_Rows(&list->rows, &list->count, n);
    for (int i = 0; i < n; ++i) {
        const Calc15_Combination_Row &r = design.rows[i];
        Model15_Set_Force_Pairs(list, i, 1.0, r.n_1, r.m_1, 0.0, 0.0, 0.0, shear ? 1.0 : 0.0, shear ? r.v : 0.0,
                                0.0);
    }
}

// Plate kinds: the taken-over rows through the input transfer; the
// check's switch follows its result.
void Transfer_Plate_List(Calc15_Driver *d, Calc15_Check_List *list, int mode, int *switch_field)
{
    const int r = Calc15_Transfer_Input(d->block, list, d->sub_rows, mode);
    *switch_field = r < 0 ? 0 : r > 0 ? 2 : 1;
}

// One check's take-over of the design combinations.
struct Take_Over_Rule {
    // Evaluated once when the table is built, so a switch changed while one rule is handled does
    // not alter whether the others run.
    bool wanted;                 // the check takes its loads from the design
    int *switch_field;
    Calc15_Check_List *list;
    bool possible;               // the section kind has a take-over
    int rows;                    // rows taken over (fatigue: a pair, with their shear)
    int mode;                    // input-transfer mode of the plate kinds
    int (*normalise)(Calc15_Check_Part *, FILE *); // list check of standard sections
    const char *text, *box;      // taken over
    // off_text can be null: the fatigue rule has a box text only.
    const char *off_text, *off_box; // switched off instead
};

void Take_Over(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    const int kind = b->section_kind;
    const bool standard = kind >= 0 && kind <= 3;
    const bool possible = standard || Calc15_Plate_Kind(kind);
    // Has to come before the table below, whose crack entry tests for 1; after the change to 2 the
    // crack check no longer asks for design loads.
    if (b->crack_switch == 1 && b->crack_settings[1] != 2)
        b->crack_switch = 2; // minimum reinforcement against restraint: no loads needed
    // Repeats the four conditions in the first column of the table. A rule added there needs its
    // condition here too, or this return would skip it.
    if (b->crack_switch != 1 && b->fatigue_switch != 1 && b->stress_switch != 1 &&
        !(b->tightness_switch == 1 && b->tightness_mode == 1))
        return; // no check wants the design's loads (the rules below skip every one)
    // Tightness has a narrower choice of section kinds than the other three: 0, 5 and 7, against 0
    // to 3 and the plate kinds. A T-beam of kind 1 can thus take over crack loads while its
    // tightness check is switched off.
    const Take_Over_Rule rules[] = {
        {b->crack_switch == 1, &b->crack_switch, &b->crack_list, possible, 1, 1, Model15_Check_Crack_Data,
         " Rissnachweis - Lastkombination ?\n Wird von Biegebemessung übernommen !\n",
         "Rissnachweis - Lastkombination ?\nWird von Biegebemessung übernommen !",
         " Rissnachweis - Lastkombination ?\n Wird deaktiviert !\n", "Rissnachweis - Lastkombination ?\nWird deaktiviert !"},
        {b->fatigue_switch == 1, &b->fatigue_switch, &b->fatigue_list, possible, 2, 2, Model15_Check_Fatigue_Data,
         " Ermüdungsnachweis - Lastkombinationen ?\n Werden von Biegebemessung übernommen !\n",
         "Ermüdungsnachweis - Lastkombinationen ?\nWerden von Biegebemessung übernommen !", nullptr,
         "Ermüdungsnachweis - Lastkombinationen ?\nWird deaktiviert !"},
        {b->stress_switch == 1, &b->stress_switch, &b->stress_list, possible, 1, 1, Model15_Normalise_List_One,
         " Spannungsnachweis - Lastkombination ?\n Wird von Biegebemessung übernommen !\n",
         "Spannungsnachweis - Lastkombination ?\nWird von Biegebemessung übernommen !",
         " Spannungsnachweis - Lastkombinationen ?\n Wird deaktiviert !\n",
         "Spannungsnachweis - Lastkombinationen ?\nWird deaktiviert !"},
        {b->tightness_switch == 1 && b->tightness_mode == 1, &b->tightness_switch, &b->tightness_list,
         kind == 0 || kind == 5 || kind == 7, 1, 1, Model15_Normalise_List_Three,
         " Dichtigkeitsnachweis - Lastkombination ?\n Wird von Biegebemessung übernommen !\n",
         "Dichtigkeitsnachweis - Lastkombination ?\nWird von Biegebemessung übernommen !",
         " Dichtigkeitsnachweis - Lastkombinationen ?\n Wird deaktiviert !\n",
         "Dichtigkeitsnachweis - Lastkombinationen ?\nWird deaktiviert !"},
    };
    for (const Take_Over_Rule &r : rules) {
        if (!r.wanted)
            continue;
        if (!r.possible) {
            *r.switch_field = 0;
            Calc15_Say(d, r.off_text, r.off_box);
            continue;
        }
        Calc15_Say(d, r.text, r.box);
        // The row count doubles as the mark for shear: 2 is the fatigue pair, which needs V.
        // Another rule with two rows would get shear forces as well.
        From_Design(d, r.list, r.rows, r.rows == 2);
        if (standard)
            r.normalise(b, d->stream);
        else
            Transfer_Plate_List(d, r.list, r.mode, r.switch_field);
    }
}

// The design load of the fire design: its own list, or the design list.
// false when the fire check ended off.
bool Fire_Load(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    // Any switch value other than 1 needs no load from here, and true lets Fire_Rules carry on
    // with the remaining values.
    if (b->fire_switch != 1)
        return true;
    const int *load = b->fire_load_settings;
    // Forces matter unless the profile and the profile-only setting are both on. With both on, the
    // other branch supplies one row with factor 1 and zero forces, provided the bending list has
    // rows.
    if (load[3] == 0 || load[4] == 0) {
        const Calc15_Check_List &fire = b->fire_list;
        const bool loaded = fire.rows && fire.count > 0 &&
                            (std::fabs(fire.rows[0].n_1) >= 0.001 || std::fabs(fire.rows[0].m_1) >= 0.001);
        if (loaded || load[2] == 0) {
            b->fire_switch = 0;
            return false;
        }
        Calc15_Say(d, " Brandschutzbemessung - Lastkombination ?\n Wird von Biegebemessung übernommen !\n",
                   "Brandschutzbemessung: Lastkombination ?\nWird von Biegebemessung übernommen !");
        From_Design(d, &b->fire_list, 1, false);
    } else if (b->bending_list.count > 0) {
        Grow_Rows(&b->fire_list.rows, &b->fire_list.count, 1);
        Model15_Set_Force_Pairs(&b->fire_list, 0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    }
    Model15_Normalise_List_Two(b, d->stream);
    // Read again after the list check, so that a switch cleared there also ends Fire_Rules.
    return b->fire_switch != 0;
}

// Values of the fire design by temperature profile made usable.
void Fire_Rules(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    if (!b->fire_switch)
        return;
    b->materials.option_1 = 0; // no deduction of the displaced concrete in the fire design
    const int kind = b->section_kind;
    if (kind < 0 || kind > 3) {
        b->fire_switch = 0;
        Calc15_Say(d, " Brandschutzbemessung - Querschnittstyp ?\n Bemessung wird nicht durchgeführt !\n",
                   "Brandschutzbemessung: Querschnittstyp ?\n Bemessung wird nicht durchgeführt !");
        return;
    }
    if (!Fire_Load(d))
        return;
    double *v = b->fire_values;
    // The density of the first concrete is the lower bound; an input of 0 therefore becomes the
    // material's own value.
    v[0] = std::max(v[0], b->materials.concrete[0].density);
    if (b->fire_method < 0) { // temperatures given
        // Compared as float so that rounding noise does not count as too cold: 19.9999999 becomes
        // 20.0f and is kept, while 15 is raised to 20. These slots are temperatures of concrete
        // and steel.
        for (int i : {4, 7, 8, 9, 10})
            if ((float)v[i] < 20.0f)
                v[i] = 20.0;
        for (int i : {5, 6, 11})
            v[i] = std::max(v[i], 0.0);
    } else {
        // A negative convection value falls back to 0, which stands for automatic.
        v[1] = std::max(v[1], 0.0);
        v[2] = std::clamp(v[2], 0.0, 1.0);
        v[11] = std::max(v[11], 0.0);
        if (b->fire_method == 1) {
            if (v[12] < 0.001)
                v[12] = 500.0; // 500 degC isotherm, EN 1992-1-2 B.1
        } else {
            // Reached for each method from 0 upwards except 1, not just for method 2. The zone
            // count is raised to at least 3: 1 becomes 3, 5 stays.
            b->fire_settings[1] = std::max(b->fire_settings[1], 3);
            if (b->fire_method == 2)
                b->fire_zone_marker = 1;
        }
    }
    // Exposed faces: a circle burns all round; a T-beam's web sides burn
    // with the face the web stands on.
    if (kind == 3 && b->fire_sides)
        b->fire_sides = 15;
    // The faces are bits, and 1 and 2 are the web sides. With dim_b 30 and dim_bf 80, face 8 gives
    // 8 + 1 + 2 = 11, while face 4 alone stays 4. With dim_b the larger one, face 4 has this
    // effect instead.
    if (kind == 1 && ((b->dim_b <= b->dim_bf && (b->fire_sides & 8)) || (b->dim_b > b->dim_bf && (b->fire_sides & 4))))
        b->fire_sides |= 1 | 2;
    // A circle without any face ends here too, since the rule above extends a circle to 15 only
    // when at least one face is set.
    if (!b->fire_sides) {
        b->fire_switch = 0;
        Calc15_Fail(d,
                    " Brandschutzbemessung - Brandseite ?\n Temperaturprofil kann nicht ermittelt werden !\n",
                    "Brandschutzbemessung: Brandseite ?\n Temperaturprofil kann nicht ermittelt werden !");
    }
}

// Link steel that the shear design can use for the section kind.
int Link_Steel(const Calc15_Driver *d, int s)
{
    const Calc15_Block *b = d->block;
    // 14 must be tested before the upper limit, which would otherwise turn it into 13. So 14
    // becomes 6 and 17 becomes 13.
    if (s == 14)
        s = LATTICE_GIRDER;
    else if (s > 13)
        s = 13;
    const int kind = b->section_kind;
    const bool austrian_steel = s == 11 || s == 12;
    // Kinds 5 and 7 keep a lattice girder, as does kind 0 with a member kind from 1. Elsewhere it
    // becomes 3: a T-beam with 14 goes to 6 and then to 3. Index 13 refers to the bending steel,
    // so it is replaced by 3 as well if that steel is itself a lattice girder.
    if (kind == 5 || kind == 7) {
        if (!d->oenorm && austrian_steel)
            s = 13;
    } else if (!(kind == 0 && b->shear_settings[SHEAR_SET_MEMBER_KIND] >= 1)) {
        // Lattice girders only in slabs.
        if (s == LATTICE_GIRDER || (s == 13 && b->materials.steel[0].steel_index == LATTICE_GIRDER))
            s = 3;
        else if (!d->oenorm && austrian_steel)
            s = 13;
    } else if (!d->oenorm && austrian_steel) {
        s = 13;
    }
    return s;
}

void Shear_Rules(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    if (!b->shear_switch)
        return;
    double *val = b->shear_values;
    if (!d->oenorm) {
        // A given factor survives only under the newer code and from 0.001 upwards; oenorm ignores
        // the input and sets 1.1.
        if (!d->new_code || val[SHEAR_VAL_FACTOR] < 0.001)
            val[SHEAR_VAL_FACTOR] = 1.0;
    } else {
        val[SHEAR_VAL_FLANGE_SHARE_1] = val[SHEAR_VAL_FLANGE_SHARE_2] = 0.0;
        val[SHEAR_VAL_FLANGE_LENGTH] = val[SHEAR_VAL_FLANGE_MOMENT] = 0.0;
        Calc15_Check_List &stress = b->stress_list;
        // A row taken over for the stress check earlier makes the count at least 1, and this
        // allocation is then skipped.
        if (stress.count < 1) {
            auto *rows = static_cast<Calc15_Combination_Row *>(
                Mem_Calloc(CALC15_SOURCE, __LINE__, "null", (size_t)d->sub_rows, sizeof(Calc15_Combination_Row)));
            // Unlike Grow_Rows, a failed allocation does not stop the program here: shear is
            // switched off with a message and the old list is kept.
            if (rows) {
                Calc15_Free_Combinations(&stress.rows);
                stress.rows = rows;
                stress.count = d->sub_rows;
            } else {
                b->shear_switch = 0;
                Calc15_Say(d, " Schubnachweis - Speicherfehler\n Wird deaktiviert !\n",
                           "Schubnachweis - Speicherfehler\nWird deaktiviert !");
            }
        }
        val[SHEAR_VAL_FACTOR] = 1.1;
    }
    int *set = b->shear_settings;
    // Has to precede the joint rules, which compare the adjusted index with LATTICE_GIRDER; an
    // input of 14 is recognised there only after it has become 6.
    set[SHEAR_SET_LINK_STEEL] = Link_Steel(d, set[SHEAR_SET_LINK_STEEL]);

    double &angle = val[SHEAR_VAL_LINK_ANGLE];
    if ((d->din_fb_102 && Norm_Active() == 1) || b->section_kind == 3) {
        set[SHEAR_SET_JOINT] = 0;
        if (angle < 0.001)
            angle = 90.0;
        const float r = (float)b->resultant_angle;
        // Only a circle keeps a given angle, and only from 10 to 100: 45 stays, 5 becomes 100.
        // Other sections get 100 whatever was entered.
        if (b->section_kind != 3 || r < 10.0f || r > 100.0f)
            b->resultant_angle = 100.0;
    } else {
        int *ints = b->shear_flange_ints;
        double *joint = b->shear_flange_values;
        if (set[SHEAR_SET_JOINT] && ints[JOINT_INT_DEFAULTS] == 0) {
            // Surface 3, the smoothest class, is lowered to 2 for oenorm.
            if (d->oenorm)
                ints[JOINT_INT_SURFACE] = std::min(ints[JOINT_INT_SURFACE], 2);
            if (set[SHEAR_SET_LINK_STEEL] == LATTICE_GIRDER) {
                ints[JOINT_INT_DYNAMIC] = 0;
                joint[JOINT_VAL_SHARE] = 1.0;
                joint[JOINT_VAL_NORMAL] = 0.0;
            }
        } else if (set[SHEAR_SET_JOINT]) { // the joint described from the section
            int parts = 1;
            double width = b->dim_b;
            // The margin of 0.01 keeps nearly equal widths from counting as a T-section: 30.005
            // against 30 gives one part of dim_b. With dim_b 80 and dim_bf 30 the joint has two
            // parts, each described by the width 30.
            if (b->section_kind == 1 && b->dim_bf + 0.01 < b->dim_b) {
                parts = 2;
                width = b->dim_bf;
            }
            joint[JOINT_VAL_WIDTH] = width;
            ints[JOINT_INT_PARTS] = parts;
            joint[JOINT_VAL_SHARE] = 1.0;
            ints[JOINT_INT_SURFACE] = 2;
            joint[JOINT_VAL_NORMAL] = 0.0;
            ints[JOINT_INT_DYNAMIC] = 0;
            joint[JOINT_VAL_LINK_COPY] = val[SHEAR_VAL_LINK_DIAMETER];
        }
        if (angle < 0.001)
            angle = 90.0;
        b->resultant_angle = 100.0;
    }
    if (DESIGN_UNREINFORCED)
        b->shear_flags[0] = 0;
}

} // namespace

// The order matters. The glass-fibre rules clear switches and set the crack setting that the
// take-over and the fire rules read, so they come first. The shear rules follow the take-over
// because they fill the stress list with empty rows only if it is still empty by then.
void Calc15_Design_Rules(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    b->work_as[0] = b->work_as[1] = 0.0001;
    // With two positions the third and fourth start areas are left as they are.
    if (d->positions != 2)
        b->work_as[2] = b->work_as[3] = 0.0001;
    // Plate kinds get the factor limited to 0 to 1, so 1.4 becomes 1; for other sections an
    // entered value is discarded.
    b->plate_factor = Calc15_Plate_Kind(b->section_kind) ? std::clamp(b->plate_factor, 0.0, 1.0) : 0.0;
    Glass_Fibre_Rules(d);
    Take_Over(d);
    Fire_Rules(d);
    Shear_Rules(d);
    b->service_flag = 1;
}
