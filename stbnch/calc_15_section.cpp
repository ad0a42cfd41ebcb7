// calc_15_section.cpp - Calc15_Calculate_Section: the set-up of the
// section calculation and its stages in their fixed order (design loop,
// robustness envelope, shear, failure test, base reinforcement, service
// checks, totals, fire, water-tightness depths).
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/strip_resultants.h"
#include "stbnch/calc_15_flags.h"
#include "stbnch/calc_15_section_internal.h"
#include "stbnch/calc_15_fire.h"

namespace {

// Robustness mode and whether the driver appended robustness rows: newer
// codes, design only, not for an unreinforced section, with a design mode
// value; the rows exist for the modes 1 and 2 where the driver appends
// them (not under OENORM, not under Eurocode 2 without its annex record).
void Set_Robustness(Calc15_Run *run)
{
    Calc15_Block *b = run->block;
    run->robustness = 0;
    if (run->new_code && b->calc_kind == 0 && DESIGN_UNREINFORCED == 0 && b->design_mode_value > 0.001)
        run->robustness = static_cast<int>(std::fmin(b->design_mode_value, static_cast<double>(INT_MAX)));
    const bool beam_rule = !run->eurocode_family || b->materials.annex;
    run->robustness_rows = (run->robustness == 1 || run->robustness == 2) && !run->oenorm && beam_rule &&
                           b->bending_list.count >= run->positions;
    run->regular_count = run->robustness_rows ? b->bending_list.count - run->positions : b->bending_list.count;
}

// Stress resultants (calc_kind 3) of the strain plane strain_top,
// strain_bottom [per mille] with the given reinforcement.
void Stress_Resultants(Calc15_Run *run)
{
    Calc15_Block *b = run->block;
    const double et = 0.001 * b->strain_top, eb = 0.001 * b->strain_bottom;
    double areas[64];
    Calc15_Bars_M2(run, areas);
    double n = 0.0, m = 0.0;
    Strip_Resultants(run->section, areas, CALC15_LAYER_DEPTH, run->n_bars, et, eb, 0, &n, &m);
    b->result.resultant_nm[0] = n;
    b->result.resultant_nm[1] = m;
    if (!b->results || b->bending_list.count < 1)
        return;
    Calc15_Result_Row *res = &b->results[0];
    res->eps_edge_min = std::fmin(b->strain_top, b->strain_bottom);
    res->eps_edge_max = std::fmax(b->strain_top, b->strain_bottom);
    Calc15_Bar_Strain_Range(run, et, eb, &res->eps_bar_1, &res->eps_bar_2);
}

// After the loop (calc_kind 0 and 1): the shear failures of the rows mark
// the shear summary; a failure bit of the mask 0xB48 in any row turns every
// per-position result and total_as_sum into -1. Returns true then.
bool Failure_Test(Calc15_Run *run)
{
    Calc15_Block *b = run->block;
    Calc15_Result_Area *r = &b->result;
    bool failed = false;
    for (int i = 0; b->results && i < b->bending_list.count; ++i) {
        const int flags = b->results[i].flags;
        if (b->calc_kind == 0 && b->shear_switch) {
            if (flags & CALC15_SHEAR_FAILED)
                r->shear_links_as = r->shear_long_as = -1.0;
            if (flags & CALC15_TORSION_FAILED)
                r->shear_links_as = r->torsion_share_as = r->flange_as[0] = -1.0;
        }
        if (flags & CALC15_FAILURE_MASK)
            failed = true;
    }
    if (!failed)
        return false;
    for (int p = 0; p < run->positions; ++p) {
        r->design_as[p] = r->design_as_before[p] = -1.0;
        if (b->crack_switch)
            r->crack_add_as[p] = -1.0;
        if (b->fatigue_switch)
            r->fatigue_add_as[p] = -1.0;
        if (b->stress_switch)
            r->stress_add_as[p] = -1.0;
        if (b->tightness_switch)
            r->tightness_add_as[p] = -1.0;
        if (b->fire_switch)
            r->fire_add_as[p] = -1.0;
        r->total_as[p] = -1.0;
    }
    if (b->fire_table_switch && (b->fire_table_member == 1 || b->fire_table_member == 3))
        r->fire_table_level_adm = -1.0;
    r->total_as_sum = -1.0;
    return true;
}

// The given reinforcement as the lower bound of the designed areas.
void Base_Reinforcement(Calc15_Run *run)
{
    Calc15_Result_Area *r = &run->block->result;
    for (int p = 0; p < run->positions; ++p) {
        r->design_as_before[p] = r->design_as[p];
        if (r->design_as[p] > -1.1920929e-7 && r->design_as[p] < GIVEN_REINF_CM2[p])
            r->design_as[p] = GIVEN_REINF_CM2[p];
    }
}

// The stages after the set-up. Returns when a stage ends the calculation.
void Run_Stages(Calc15_Run *run)
{
    Calc15_Block *b = run->block;
    const int kind = b->calc_kind;
    if (kind == 3) {
        Stress_Resultants(run);
        return;
    }
    if (kind != 4) {
        Calc15_Design_Rows(run);
        Calc15_Robustness_Envelope(run);
        if (kind == 0 && b->shear_switch)
            Calc15_Shear_Stage(run);
    }
    if (kind != 2) {
        if ((kind == 0 || kind == 1) && Failure_Test(run))
            return;
        Base_Reinforcement(run);
        Calc15_Service_Checks(run);
    }
    if (!Calc15_Totals(run) || kind != 0)
        return;
    if (b->fire_switch && b->section_kind >= 0 && b->section_kind <= 3 &&
        Calc15_Fire_Profile_Stage(run) != 0) {
        b->result.total_as_sum = -1.0;
        return;
    }
    if (b->fire_table_switch && b->fire_table_member != 2)
        Calc15_Fire_Table_Stage(run);
    if (b->tightness_switch && b->tightness_mode == 0)
        Calc15_Tightness_Depths(run);
}

} // namespace

int Calc15_Calculate_Section(Calc15_Block *block, int, Strip_Section **section_cell, int sub_rows, int positions)
{
    if (!block || !section_cell || !*section_cell || !block->materials.concrete || !block->materials.steel ||
        block->materials.steel_count < 2)
        return 0;
    Calc15_Run run{};
    run.block = block;
    run.section = *section_cell;
    run.sub_rows = sub_rows;
    run.positions = std::clamp(positions, 0, 4); // the result arrays hold four positions
    run.n_dir = std::max(run.positions / 2, 1);

    // Flags of the code.
    const Material_Set *m = &block->materials;
    run.eurocode_family = m->ec2 || m->ec2_bridge;
    run.new_code = m->new_codes != 0;
    run.oenorm = m->austrian != 0;
    run.recommended_annex = run.eurocode_family && m->annex && m->annex->base_number == 0;
    Set_Robustness(&run);

    // Effective depth and width [cm].
    run.h_e = block->dim_h;
    run.b_e = block->dim_b;
    if (block->section_kind == 3)
        run.h_e = run.b_e = 2.0 * block->dim_h;
    else if (block->section_kind == 1)
        run.b_e = std::fmin(block->dim_b, block->dim_bf);

    if (!CALC15_FIRST_CALL_DONE) {
        for (int k = 0; k < 64; ++k)
            CALC15_LAYER_DEPTH[k] = CALC15_LAYER_AREA[k] = 0.0;
        for (double &f : CALC15_FORCES)
            f = 0.0;
        for (double &w : CALC15_SERVICE_WORK)
            w = 0.0;
        CALC15_FIRST_CALL_DONE = 1;
    }
    ECCENTRICITY_LIMIT = run.eurocode_family ? 0.35 : 0.30;
    run.eps_c2_entry = run.section->concrete.eps_c2;

    Strip_Design_Result design{}; // the design of the current row, zero-filled
    run.design = &design;

    Calc15_Set_Section_Values(&run);
    Calc15_Place_Bars(&run, 0, block->work_as[0] * 10000.0, block->work_as[1] * 10000.0);
    Calc15_Robustness_Moments(&run);
    CALC15_FORCES[2] = 0.0;
    if (block->section_kind == 3 && block->confined_column && block->calc_kind == 0 && !run.new_code)
        Calc15_Confinement_Values(&run);

    // The safety check and the strain state with the section strength of
    // the fire design work on the hot design's own section.
    if (!Calc15_Open_Hot_Run(&run))
        return 2;
    Run_Stages(&run);
    Calc15_Close_Hot_Run(&run);
    return 0;
}
